/*
 * Keeps the special openings in a map by name: constructing one stores its function, and buscar
 * finds it.
 */
#include "aperturas.h"

#include <map>

namespace tavorix::test::conformidad {
namespace {

std::map<std::string, AperturaEspecial::Fabrica>& aperturas()
{
    // Created on first use, because openings in other sources register during static
    // initialisation, whose order is not fixed.
    static std::map<std::string, AperturaEspecial::Fabrica> todas;
    return todas;
}

} // namespace

AperturaEspecial::AperturaEspecial(std::string nombre, Fabrica fabrica)
{
    aperturas()[std::move(nombre)] = std::move(fabrica);
}

const AperturaEspecial::Fabrica* AperturaEspecial::buscar(const std::string& nombre)
{
    const auto apertura = aperturas().find(nombre);
    return apertura == aperturas().end() ? nullptr : &apertura->second;
}

} // namespace tavorix::test::conformidad
