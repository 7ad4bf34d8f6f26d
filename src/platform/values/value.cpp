/*
 * Converts, compares and prints a value that holds a text, a number, a date or a logical. The
 * conversions switch on the type held, and toText() and toLogical() lean on toNumber(), so a
 * change there shows in them too. Text that is no number reads as 0. Equality is exact, while
 * compare() follows the order of lists.
 */
#include "platform/values/value.h"

#include "platform/values/text.h"

#include <ostream>

namespace tavorix {

Value Value::blank(Type type)
{
    switch (type) {
    case Type::Number: return Decimal();
    case Type::Date: return Date();
    case Type::Logical: return false;
    default: return Value();
    }
}

// Text made only of blanks counts as blank; the other types must equal their blank, so 0 and false
// are blank too.
bool Value::isBlank() const
{
    return type() == Type::Text ? tavorix::isBlank(std::get<QString>(held_)) : *this == blank(type());
}

QString Value::toText() const
{
    switch (type()) {
    case Type::Text: return std::get<QString>(held_);
    case Type::Date: return toDate().toIso();
    // A logical goes through its number: true gives "1", false "0".
    default: return toNumber().toString();
    }
}

Decimal Value::toNumber() const
{
    switch (type()) {
    case Type::Number: return std::get<Decimal>(held_);
    case Type::Logical: return std::get<bool>(held_) ? 1 : 0;
    case Type::Text: return Decimal::parse(toText().trimmed()).value_or(0);
    default: return 0;
    }
}

Date Value::toDate() const
{
    switch (type()) {
    case Type::Date: return std::get<Date>(held_);
    case Type::Text: return Date::fromIso(std::get<QString>(held_));
    default: return {};
    }
}

bool Value::toLogical() const
{
    // Text is true when it reads as a number other than 0: "2" is true, "abc" is false. A date is
    // false whatever it holds.
    return !toNumber().isZero();
}

Value Value::as(Type type) const
{
    switch (type) {
    case Type::Number: return toNumber();
    case Type::Date: return toDate();
    case Type::Logical: return toLogical();
    default: return toText();
    }
}

bool operator==(const Value& a, const Value& b)
{
    return a.held_ == b.held_;
}

std::weak_ordering compare(const Value& a, const Value& b)
{
    // Types sort in the order of the enum: texts, numbers, dates, logicals.
    if (a.type() != b.type())
        return a.type() <=> b.type();
    switch (a.type()) {
    // Texts that differ only in case or accents tie here, though operator== tells them apart.
    case Value::Type::Text: return compareSpanish(a.toText(), b.toText());
    case Value::Type::Date: return a.toDate() <=> b.toDate();
    default: return a.toNumber() <=> b.toNumber();
    }
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    return value.type() == Value::Type::Text ? out << '"' << value.toText().toStdString() << '"'
                                             : out << value.toText().toStdString();
}

} // namespace tavorix
