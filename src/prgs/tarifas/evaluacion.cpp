#include "prgs/tarifas/evaluacion.h"

#include "platform/values/text.h"

#include <functional>
#include <memory>

namespace tavorix::tarifas {
namespace {

/// A parsed formula: a number, an operand, a sign change or one of the four operations.
struct Nodo {
    QChar operacion; ///< '+', '-', '*', '/', 'n' negation, '#' number, 'v' operand
    Decimal numero;
    QString nombre;
    std::unique_ptr<Nodo> izquierdo;
    std::unique_ptr<Nodo> derecho;
};
using Arbol = std::unique_ptr<Nodo>;

class Analizador {
public:
    explicit Analizador(const QString& texto) : texto_(texto) {}

    Arbol analizar()
    {
        Arbol arbol = expresion();
        saltarBlancos();
        if (!arbol || posicion_ != texto_.size())
            return nullptr;
        return arbol;
    }

private:
    void saltarBlancos()
    {
        while (posicion_ < texto_.size() && texto_[posicion_].isSpace())
            ++posicion_;
    }

    bool tomar(QChar caracter)
    {
        saltarBlancos();
        if (posicion_ < texto_.size() && texto_[posicion_] == caracter) {
            ++posicion_;
            return true;
        }
        return false;
    }

    static Arbol operacion(QChar signo, Arbol izquierdo, Arbol derecho)
    {
        auto nodo = std::make_unique<Nodo>();
        nodo->operacion = signo;
        nodo->izquierdo = std::move(izquierdo);
        nodo->derecho = std::move(derecho);
        return nodo;
    }

    Arbol expresion()
    {
        Arbol arbol = termino();
        while (arbol) {
            if (tomar('+'))
                arbol = unir('+', std::move(arbol), termino());
            else if (tomar('-'))
                arbol = unir('-', std::move(arbol), termino());
            else
                break;
        }
        return arbol;
    }

    Arbol termino()
    {
        Arbol arbol = factor();
        while (arbol) {
            if (tomar('*'))
                arbol = unir('*', std::move(arbol), factor());
            else if (tomar('/'))
                arbol = unir('/', std::move(arbol), factor());
            else
                break;
        }
        return arbol;
    }

    static Arbol unir(QChar signo, Arbol izquierdo, Arbol derecho)
    {
        if (!derecho)
            return nullptr;
        return operacion(signo, std::move(izquierdo), std::move(derecho));
    }

    Arbol factor()
    {
        if (tomar('-')) {
            Arbol operando = factor();
            return operando ? operacion('n', std::move(operando), nullptr) : nullptr;
        }
        if (tomar('+'))
            return factor();
        if (tomar('(')) {
            Arbol dentro = expresion();
            return dentro && tomar(')') ? std::move(dentro) : nullptr;
        }
        saltarBlancos();
        if (posicion_ < texto_.size() && texto_[posicion_].isDigit())
            return numero();
        return operando();
    }

    Arbol numero()
    {
        const qsizetype inicio = posicion_;
        while (posicion_ < texto_.size() && texto_[posicion_].isDigit())
            ++posicion_;
        if (posicion_ + 1 < texto_.size() && texto_[posicion_] == '.' && texto_[posicion_ + 1].isDigit()) {
            ++posicion_;
            while (posicion_ < texto_.size() && texto_[posicion_].isDigit())
                ++posicion_;
        }
        const auto valor = Decimal::parse(QStringView(texto_).mid(inicio, posicion_ - inicio));
        if (!valor)
            return nullptr;
        auto nodo = std::make_unique<Nodo>();
        nodo->operacion = '#';
        nodo->numero = *valor;
        return nodo;
    }

    /// "m._A", "_A" or "A": the prefix is optional, the name is letters and digits.
    Arbol operando()
    {
        if (texto_.mid(posicion_, 2).compare("m.", Qt::CaseInsensitive) == 0)
            posicion_ += 2;
        if (posicion_ < texto_.size() && texto_[posicion_] == '_')
            ++posicion_;
        const qsizetype inicio = posicion_;
        while (posicion_ < texto_.size() && texto_[posicion_].isLetterOrNumber() &&
               texto_[posicion_].unicode() < 128)
            ++posicion_;
        if (posicion_ == inicio || texto_[inicio].isDigit())
            return nullptr;
        auto nodo = std::make_unique<Nodo>();
        nodo->operacion = 'v';
        nodo->nombre = texto_.mid(inicio, posicion_ - inicio).toUpper();
        return nodo;
    }

    const QString& texto_;
    qsizetype posicion_ = 0;
};

bool soloOperandos(const Nodo* nodo, const QStringList& validos)
{
    if (!nodo)
        return true;
    if (nodo->operacion == 'v')
        return validos.contains(nodo->nombre);
    return soloOperandos(nodo->izquierdo.get(), validos) && soloOperandos(nodo->derecho.get(), validos);
}

bool nombra(const Nodo* nodo, const QString& operando)
{
    if (!nodo)
        return false;
    if (nodo->operacion == 'v')
        return nodo->nombre == operando;
    return nombra(nodo->izquierdo.get(), operando) || nombra(nodo->derecho.get(), operando);
}

std::optional<Decimal> valor(const Nodo& nodo, const Valores& valores)
{
    switch (nodo.operacion.unicode()) {
    case '#': return nodo.numero;
    case 'v': {
        const auto encontrado = valores.find(nodo.nombre);
        return encontrado == valores.end() ? Decimal(0) : encontrado->second;
    }
    case 'n': {
        const auto operando = valor(*nodo.izquierdo, valores);
        return operando ? std::optional(-*operando) : std::nullopt;
    }
    default: break;
    }
    const auto a = valor(*nodo.izquierdo, valores);
    const auto b = valor(*nodo.derecho, valores);
    if (!a || !b)
        return std::nullopt;
    try {
        switch (nodo.operacion.unicode()) {
        case '+': return *a + *b;
        case '-': return *a - *b;
        case '*': return *a * *b;
        default:
            if (b->isZero())
                return std::nullopt;
            return *a / *b;
        }
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

Arbol analizar(const QString& formula, Familia familia)
{
    Arbol arbol = Analizador(formula).analizar();
    if (!arbol || !soloOperandos(arbol.get(), operandos(familia)))
        return nullptr;
    return arbol;
}

} // namespace

const QStringList& operandos(Familia familia)
{
    static const QStringList tablas{"A", "B", "C", "D", "E", "FA", "CA", "CI", "CC", "KA", "KPEM", "KB", "KE"};
    static const QStringList codigos{"A",  "B",  "C",  "PEM", "E1", "E2", "CC",
                                     "FA", "CA", "CI", "KA",  "KB", "KE"};
    static const QStringList prima{"A", "B", "E", "G", "PEM", "FIJO", "PORC"};
    switch (familia) {
    case Familia::Codigos: return codigos;
    case Familia::Prima: return prima;
    default: return tablas;
    }
}

bool formulaValida(const QString& formula, Familia familia)
{
    return analizar(formula, familia) != nullptr;
}

bool usaOperando(const QString& formula, Familia familia, const QString& operando)
{
    const Arbol arbol = analizar(formula, familia);
    return nombra(arbol.get(), operando);
}

std::optional<Decimal> evaluarFormula(const QString& formula, Familia familia, const Valores& valores)
{
    if (isBlank(formula))
        return Decimal(0);
    const Arbol arbol = analizar(formula, familia);
    if (!arbol)
        return std::nullopt;
    return valor(*arbol, valores);
}

QString textoNumero(Decimal numero)
{
    if (numero.isWhole())
        return numero.toString(0).left(12);
    return numero.rounded(2).toString(2);
}

} // namespace tavorix::tarifas
