#include "platform/expr/expression.h"

namespace tavorix::expr {

Functions& Functions::add(const QString& name, int minArguments, int maxArguments, Function body)
{
    entries_.insert_or_assign(name.toUpper(), Entry{minArguments, maxArguments, std::move(body)});
    return *this;
}

const Functions::Entry* Functions::find(const QString& capitalName) const
{
    const auto found = entries_.find(capitalName);
    return found == entries_.end() ? nullptr : &found->second;
}

Variables& Variables::set(const QString& name, const Value& value)
{
    values_.insert_or_assign(name.toUpper(), value);
    return *this;
}

const Value* Variables::find(const QString& capitalName) const
{
    const auto found = values_.find(capitalName);
    return found == values_.end() ? nullptr : &found->second;
}

Scope::Scope(const Variables& variables, const Functions* functions)
    : variables(&variables), functions(functions)
{}

Scope::Scope(Resolver names, const Functions* functions) : names(std::move(names)), functions(functions) {}

} // namespace tavorix::expr
