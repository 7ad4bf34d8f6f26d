#pragma once

// The builders with which the menu and the toolbar write their tables, an entry a line.

#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/registro.h"
#include "prgs/encargos/registro.h"
#include "varios/menu.h"

#include <QProcess>

namespace tavorix::entradas {

using Accion_ = std::function<void(Contexto&, Escritorio&)>;

/// One entry of the table, written as a line: what it opens, then what it needs.
struct E {
    Opcion o;

    E& tecla(QKeySequence atajo) { return o.atajo = std::move(atajo), *this; }
    /// A key that works with nothing shown beside the entry.
    E& teclaOculta(QKeySequence atajo) { return o.etiqueta = QString(), tecla(std::move(atajo)); }
    /// What is shown beside the entry for its key, when it is not the key's own name.
    E& etiqueta(QString texto) { return o.etiqueta = std::move(texto), *this; }
    E& icono(QString tema) { return o.icono = std::move(tema), *this; }
    E& cuando(Cuando c) { return o.cuando = c, *this; }
    E& titulo(QString principio) { return o.titulo = std::move(principio), *this; }
    E& derecho(Derecho d) { return o.derecho = d, *this; }
    E& no(std::string pantalla) { return o.pantalla = std::move(pantalla), *this; }
    E& variasVeces() { return o.unaVez = false, *this; }
    E& excluye(std::vector<std::string> pantallas) { return o.excluyentes = std::move(pantallas), *this; }
    E& si(std::function<bool(const Contexto&)> condicion)
    {
        if (o.disponible) {
            auto antes = std::move(o.disponible);
            o.disponible = [antes, condicion](const Contexto& app) { return antes(app) && condicion(app); };
        } else {
            o.disponible = std::move(condicion);
        }
        return *this;
    }
    operator Opcion() const { return o; }
};

inline E bar(const QString& ruta, const QString& mensaje, Accion_ accion)
{
    return {{.ruta = ruta, .abrir = std::move(accion), .mensaje = mensaje}};
}

inline E separador(const QString& menu)
{
    return {{.ruta = menu + "/-"}};
}

/// Opens a screen with the request it takes, inside the main window or, `modal`, making the caller wait.
template <class Peticion, class Resultado>
inline E abre(const QString& ruta, const QString& mensaje, Pantalla<Peticion, Resultado> pantalla,
              Peticion peticion = {}, bool modal = false)
{
    E e = bar(ruta, mensaje, [pantalla, peticion, modal](Contexto& app, Escritorio&) {
        if (modal)
            app.registro.abrir(app, pantalla, peticion);
        else
            app.registro.abrirNoModal(app, pantalla, peticion);
    });
    e.o.pantalla = pantalla.nombre;
    const std::string nombre = pantalla.nombre;
    return e.si([nombre](const Contexto& app) { return app.registro.admite<Peticion>(nombre); });
}

/// Opens a screen without arguments, whatever kind of request it takes.
inline E abreSinDatos(const QString& ruta, const QString& mensaje, const char* nombre, bool modal = false)
{
    E e = bar(ruta, mensaje, [nombre, modal](Contexto& app, Escritorio&) {
        std::unique_ptr<Formulario> formulario = app.registro.crearSinDatos(app, nombre);
        if (modal)
            Registro::ejecutar(std::move(formulario));
        else
            Registro::mostrar(app, std::move(formulario));
    });
    e.o.pantalla = nombre;
    return e;
}

inline Derecho derechoDe(Accion accion)
{
    switch (accion) {
    case Accion::Nuevo: return Derecho::Agregar;
    case Accion::Borrar: return Derecho::Borrar;
    default: return Derecho::Editar;
    }
}

/// A record card for the current commission, or for the principal record, opened beside the others.
inline E ficha(const QString& ruta, const QString& mensaje, const char* nombre, Accion accion)
{
    E e = abre(ruta, mensaje, Ficha{nombre}, Apertura{accion});
    if (accion != Accion::Ver)
        e.derecho(derechoDe(accion));
    return e;
}

/// A list of the directory, titled after its kind.
inline E directorio(const QString& ruta, const QString& mensaje, const QString& clase, const QString& vista,
                    const QString& titulo)
{
    return abre(ruta, mensaje, pantallas::buscarC, pantallas::PeticionDirectorio{clase, std::nullopt, vista})
        .variasVeces()
        .titulo(titulo);
}

/// The tree of one kind of commission documents.
inline E arbolDe(const QString& ruta, const QString& mensaje, const QString& clase, const QString& vista,
                 const QString& titulo)
{
    return abre(ruta, mensaje, pantallas::buscarL,
                pantallas::PeticionArbol{.opcion = clase, .tabla = vista, .titulo = titulo})
        .variasVeces()
        .titulo(titulo);
}

using pantallas::buscarEnc;
using pantallas::calCipt;
using pantallas::calSrc;

/// The quota calculator of the settings' method, in its quota mode, as the commission card opens it.
inline void calcularCuota(Contexto& app)
{
    if (const auto llamada = llamadaCuota(app.ajustes))
        app.registro.abrirNoModal(app, pantallas::calculadoraDe(*llamada), pantallas::peticionDe(*llamada));
}

inline void calculadora()
{
    for (const char* programa : {"gnome-calculator", "kcalc", "galculator", "xcalc"})
        if (QProcess::startDetached(programa, {}))
            return;
}

} // namespace tavorix::entradas
