#pragma once

#include "platform/values/result.h"

#include <QString>

#include <compare>
#include <concepts>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace tavorix {

/// Thrown by a division by zero and by a result of more than 19 whole digits.
class ArithmeticError : public Failure {
public:
    using Failure::Failure;
};

/// An exact decimal number of up to 19 whole digits and 18 decimals. Halves round away from zero.
class Decimal {
public:
    static constexpr int maxDecimals = 18;

    constexpr Decimal() = default;

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr Decimal(Integer whole) : raw_(Raw{whole} * unit) {}

    /// Reads the neutral form: a sign, digits and a point. What users type goes through parseNumber().
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(QStringView text);

    /// The 15 significant digits that a double can vouch for. Only for numbers that come from outside.
    static Decimal fromDouble(double value);

    [[nodiscard]] Decimal rounded(int decimals = 0) const; ///< -1 rounds to tens
    [[nodiscard]] Decimal truncated(int decimals = 0) const;
    [[nodiscard]] Decimal abs() const { return raw_ < 0 ? -*this : *this; }

    bool isZero() const { return raw_ == 0; }
    bool isWhole() const { return raw_ % unit == 0; }
    int decimals() const; ///< how many are needed to write it exactly

    qint64 toInt64() const; ///< drops the decimals
    int toInt() const;
    double toDouble() const;

    QString toString() const { return toString(decimals()); }
    QString toString(int decimals) const; ///< neutral form: "-1234.50"

    Decimal operator-() const { return fromRaw(-raw_); }
    friend Decimal operator+(Decimal a, Decimal b) { return fromRaw(a.raw_ + b.raw_); }
    friend Decimal operator-(Decimal a, Decimal b) { return fromRaw(a.raw_ - b.raw_); }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr std::strong_ordering operator<=>(Decimal, Decimal) = default;

private:
    using Raw = __int128;
    static constexpr Raw unit = 1'000'000'000'000'000'000;
    static constexpr Raw limit = unit * unit * 10; ///< 10^37, which no raw value reaches

    /// Inline, as the sums that end here are.
    static Decimal fromRaw(Raw raw)
    {
        if (raw >= limit || raw <= -limit) [[unlikely]]
            overflow();
        Decimal result;
        result.raw_ = raw;
        return result;
    }
    [[noreturn]] static void overflow();
    static Raw multiply(Raw a, Raw b); ///< fails as fromRaw() does, or when 128 bits do not hold the product

    Raw raw_ = 0;
};

std::ostream& operator<<(std::ostream& out, Decimal value);

/// 166.386_d is exactly that number: it never passes through a double.
Decimal operator""_d(const char* digits);

} // namespace tavorix
