#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"

#include <QString>

#include <variant>
#include <vector>

namespace tavorix {

/// What a field, a parameter or an expression holds when its type is only known at run time.
class Value {
public:
    enum class Type { Text, Number, Date, Logical };

    Value() = default; ///< the empty text
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(Decimal number) : held_(number) {}
    Value(int number) : held_(Decimal(number)) {}
    Value(qint64 number) : held_(Decimal(number)) {}
    Value(Date date) : held_(date) {}
    template <std::same_as<bool> Bool>
    Value(Bool logical) : held_(logical)
    {}

    static Value blank(Type type); ///< "", 0, the empty date or false

    Type type() const { return static_cast<Type>(held_.index()); }
    bool isBlank() const;

    /// The value as another type, through the forms in which it is stored: "12.5", "2024-07-03", 1 and 0.
    /// What has no such reading is the blank of that type.
    QString toText() const;
    Decimal toNumber() const;
    Date toDate() const;
    bool toLogical() const;
    Value as(Type type) const;

    template <class T>
    T to() const
    {
        if constexpr (std::same_as<T, QString>)
            return toText();
        else if constexpr (std::same_as<T, Decimal>)
            return toNumber();
        else if constexpr (std::same_as<T, int>)
            return toNumber().toInt();
        else if constexpr (std::same_as<T, Date>)
            return toDate();
        else
            return toLogical();
    }

    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<QString, Decimal, Date, bool> held_;
};

using Values = std::vector<Value>;

/// The order of lists: texts in Spanish order, false before true, and different types apart.
std::weak_ordering compare(const Value& a, const Value& b);

std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace tavorix
