#include "forms/documents/ficha_sobre_encargo.h"

#include "prgs/database/tablas/encargos.h"

namespace tavorix {

FichaSobreEncargo::FichaSobreEncargo(Contexto& app, const Table& tabla, const AperturaEncargo& preparada,
                                     Clave clave)
    : FormPlantilla(app, tabla, preparada.apertura, std::move(clave)),
      encargo_(preparada.encargo),
      encargoCursor_(app.db, encargos)
{}

bool FichaSobreEncargo::abrirEncargo(const AperturaEncargo& preparada)
{
    if (!preparada.abrir || cerradoAlAbrir()) {
        cerrarAlAbrir();
        return false;
    }
    encargoCursor_.load(where(encargos.codigo, encargo_));
    return true;
}

bool FichaSobreEncargo::aceptarCerrando()
{
    cerrando_ = true;
    const bool guardado = aceptar();
    cerrando_ = false;
    return guardado;
}

void FichaSobreEncargo::alAceptar(std::function<void()> accion)
{
    boton("Cmdaceptar1")->disconnect(this);
    connect(boton("Cmdaceptar1"), &QPushButton::clicked, this, std::move(accion));
}

void FichaSobreEncargo::alSalir(const FieldBase& campo)
{
    boton("Cmdsalir1")->disconnect(this);
    connect(boton("Cmdsalir1"), &QPushButton::clicked, this, [this, &campo] {
        setResultado(fila().value(campo).toText());
        terminar();
    });
}

} // namespace tavorix
