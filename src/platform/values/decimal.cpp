#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>

namespace tavorix {
namespace {

using Wide = __int128;

constexpr int maxDigits = 37;

constexpr auto powersOfTen = [] {
    std::array<Wide, maxDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr Wide limit = powersOfTen[maxDigits];

[[noreturn]] void overflow()
{
    throw ArithmeticError("Desbordamiento numérico");
}

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

Wide multiply(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product) || magnitude(product) >= limit)
        overflow();
    return product;
}

Wide divideRounding(Wide dividend, Wide divisor)
{
    const Wide half = divisor / 2;
    return (dividend + (dividend < 0 ? -half : half)) / divisor;
}

/// The raw value of one unit in the given decimal place.
Wide stepOf(int decimals)
{
    return powersOfTen[std::clamp(Decimal::maxDecimals - decimals, 0, maxDigits)];
}

} // namespace

Decimal Decimal::fromRaw(Raw raw)
{
    if (magnitude(raw) >= limit)
        overflow();
    Decimal result;
    result.raw_ = raw;
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    const auto point = std::min(text.find('.'), text.size());
    const auto whole = text.substr(0, point);
    const auto fraction = text.substr(std::min(point + 1, text.size()));
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if ((whole.empty() && fraction.empty()) || !std::ranges::all_of(whole, isDigit) ||
        !std::ranges::all_of(fraction, isDigit))
        return std::nullopt;

    Raw raw = 0;
    for (const char digit : whole) {
        raw = raw * 10 + (digit - '0') * unit;
        if (raw >= limit)
            return std::nullopt;
    }
    for (int place = 0; place < std::min<qsizetype>(std::ssize(fraction), maxDecimals); ++place)
        raw += (fraction[place] - '0') * stepOf(place + 1);
    if (std::ssize(fraction) > maxDecimals && fraction[maxDecimals] >= '5' && ++raw >= limit)
        return std::nullopt;
    return fromRaw(negative ? -raw : raw);
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    return parse(text.toLatin1().toStdString());
}

Decimal Decimal::fromDouble(double value)
{
    if (!(std::abs(value) < 1e19))
        overflow();
    int wholeDigits = 0;
    while (std::abs(value) >= static_cast<double>(powersOfTen[wholeDigits]))
        ++wholeDigits;
    const int decimals = std::max(std::numeric_limits<double>::digits10 - wholeDigits, 0);
    const long double scaled =
        static_cast<long double>(value) * static_cast<long double>(powersOfTen[decimals]);
    // Below 10^18 the rounded figure fits a machine integer, which is far quicker to reach than a wide one;
    // both round halves away from zero. Stored amounts come back through here, cell by cell.
    if (std::abs(scaled) < 1e18L)
        return fromRaw(Raw{std::llround(scaled)} * stepOf(decimals));
    return fromRaw(static_cast<Raw>(std::round(scaled)) * stepOf(decimals));
}

Decimal Decimal::rounded(int decimals) const
{
    const Raw step = stepOf(decimals);
    return fromRaw(divideRounding(raw_, step) * step);
}

Decimal Decimal::truncated(int decimals) const
{
    return fromRaw(raw_ - raw_ % stepOf(decimals));
}

int Decimal::decimals() const
{
    int count = 0;
    while (raw_ % stepOf(count) != 0)
        ++count;
    return count;
}

qint64 Decimal::toInt64() const
{
    const Raw whole = raw_ / unit;
    if (magnitude(whole) > std::numeric_limits<qint64>::max())
        overflow();
    return static_cast<qint64>(whole);
}

int Decimal::toInt() const
{
    const qint64 whole = toInt64();
    if (!std::in_range<int>(whole))
        overflow();
    return static_cast<int>(whole);
}

double Decimal::toDouble() const
{
    // Both operands are exact doubles for any stored number, so the quotient is the nearest one.
    const int places = decimals();
    const auto digits = raw_ / stepOf(places); // exact: there are no further places
    return static_cast<double>(digits) / static_cast<double>(powersOfTen[places]);
}

QString Decimal::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, maxDecimals);
    const Raw scaled = divideRounding(raw_, stepOf(decimals));
    const Raw scale = powersOfTen[decimals];

    QString text = QString::number(static_cast<quint64>(magnitude(scaled) / scale));
    if (decimals > 0)
        text += '.' +
                QString::number(static_cast<quint64>(magnitude(scaled) % scale)).rightJustified(decimals, '0');
    return scaled < 0 ? '-' + text : text;
}

Decimal operator*(Decimal a, Decimal b)
{
    // Taken in whole and fractional parts, no partial product needs more than 128 bits.
    constexpr Wide unit = Decimal::unit;
    const Wide aFraction = a.raw_ % unit;
    return Decimal::fromRaw(multiply(a.raw_ / unit, b.raw_) + multiply(aFraction, b.raw_ / unit) +
                            divideRounding(aFraction * (b.raw_ % unit), unit));
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.isZero())
        throw ArithmeticError("División por cero");

    const Wide divisor = magnitude(b.raw_);
    Wide quotient = magnitude(a.raw_) / divisor;
    Wide remainder = magnitude(a.raw_) % divisor;
    for (int place = 0; place < Decimal::maxDecimals; ++place) {
        remainder *= 10;
        quotient = multiply(quotient, 10) + remainder / divisor;
        remainder %= divisor;
    }
    if (remainder * 2 >= divisor)
        ++quotient;
    return Decimal::fromRaw((a.raw_ < 0) != (b.raw_ < 0) ? -quotient : quotient);
}

std::ostream& operator<<(std::ostream& out, Decimal value)
{
    return out << value.toString().toStdString();
}

Decimal operator""_d(const char* digits)
{
    std::string text = digits;
    std::erase(text, '\'');
    return Decimal::parse(text).value();
}

} // namespace tavorix
