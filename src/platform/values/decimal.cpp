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

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

Wide divideRounding(Wide dividend, Wide divisor)
{
    const Wide half = divisor / 2;
    return (dividend + (dividend < 0 ? -half : half)) / divisor;
}

/// Which power of ten one unit of the given decimal place is, raw, and its raw value.
int placeOf(int decimals)
{
    return std::clamp(Decimal::maxDecimals - decimals, 0, maxDigits);
}

Wide stepOf(int decimals)
{
    return powersOfTen[placeOf(decimals)];
}

using Unsigned = unsigned __int128;

/// The inverses of the powers of five modulo 2^128, and the most that their multiples come to times them.
constexpr auto inversesOfFive = [] {
    std::array<std::pair<Unsigned, Unsigned>, maxDigits + 1> inverses{};
    Unsigned power = 1;
    for (auto& [inverse, most] : inverses) {
        inverse = power; // right in its lowest three bits, and each step doubles them
        for (int step = 0; step < 6; ++step)
            inverse *= 2 - power * inverse;
        most = ~Unsigned{0} / power;
        power *= 5;
    }
    return inverses;
}();

/// Whether the raw value is a multiple of 10^k, found without a division, which would cost as much as the
/// work it spares: the factor 2^k shows in the low bits, and a number is a multiple of 5^k exactly when times
/// the inverse of 5^k it comes to no more than (2^128 - 1) / 5^k.
bool divisibleByPowerOfTen(Wide raw, int k)
{
    const auto value = static_cast<Unsigned>(magnitude(raw));
    const auto& [inverse, most] = inversesOfFive[k];
    return (value & ((Unsigned{1} << k) - 1)) == 0 && (value >> k) * inverse <= most;
}

/// The raw value over 10^k, for one that divisibleByPowerOfTen(raw, k): that product with the inverse is the
/// quotient itself.
Wide dividedExactly(Wide raw, int k)
{
    const auto quotient =
        static_cast<Wide>((static_cast<Unsigned>(magnitude(raw)) >> k) * inversesOfFive[k].first);
    return raw < 0 ? -quotient : quotient;
}

} // namespace

void Decimal::overflow()
{
    throw ArithmeticError("Desbordamiento numérico");
}

Decimal::Raw Decimal::multiply(Raw a, Raw b)
{
    Raw product = 0;
    if (__builtin_mul_overflow(a, b, &product) || magnitude(product) >= limit)
        overflow();
    return product;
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
    // Most stored amounts are whole hundredths. When c hundredths, divided out in double, give back the value
    // itself, it is the double nearest to c / 100: below 10^13 that lies within |value| * 2^-53 of it, so the
    // 15 figures taken below round to c hundredths as well. Any other value, halves included, goes that way.
    if (std::abs(value) < 1e13) {
        const double hundredths = value * 100;
        const auto c = static_cast<qint64>(hundredths < 0 ? hundredths - 0.5 : hundredths + 0.5);
        if (static_cast<double>(c) / 100 == value)
            return fromRaw(Raw{c} * stepOf(2));
    }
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
    // Amounts are mostly rounded to places they already stop at, and mostly to hundredths, whose test is
    // written out with its constants.
    constexpr int hundredths = maxDecimals - 2;
    if (decimals == 2 ? divisibleByPowerOfTen(raw_, hundredths)
                      : divisibleByPowerOfTen(raw_, placeOf(decimals)))
        return *this;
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
    const Raw scaled = decimals == maxDecimals ? raw_ : divideRounding(raw_, stepOf(decimals));
    // Written from the last figure back, the point after the decimals and a whole figure at least: lists and
    // books show amounts by the screenful, and most fit a machine word, which is far quicker to divide.
    char figures[maxDigits + 3];
    char* const end = figures + sizeof figures;
    char* start = end;
    const auto write = [&](auto rest) {
        for (int written = 0; rest != 0 || written <= decimals; ++written) {
            if (written == decimals && decimals > 0)
                *--start = '.';
            *--start = static_cast<char>('0' + static_cast<int>(rest % 10));
            rest /= 10;
        }
    };
    if (const auto rest = static_cast<Unsigned>(magnitude(scaled)); rest <= std::numeric_limits<quint64>::max())
        write(static_cast<quint64>(rest));
    else
        write(rest);
    if (scaled < 0)
        *--start = '-';
    return QString::fromLatin1(start, end - start);
}

Decimal operator*(Decimal a, Decimal b)
{
    // An amount in whole hundredths, as most are, times anything is its hundredths times that over 100: the
    // same single rounding as below, without taking either apart.
    constexpr int hundredths = Decimal::maxDecimals - 2;
    if (Wide product = 0; divisibleByPowerOfTen(a.raw_, hundredths) &&
                          !__builtin_mul_overflow(dividedExactly(a.raw_, hundredths), b.raw_, &product))
        return Decimal::fromRaw(divideRounding(product, 100));
    // Taken in whole and fractional parts, no partial product needs more than 128 bits.
    constexpr Wide unit = Decimal::unit;
    const Wide aWhole = a.raw_ / unit;
    const Wide bWhole = b.raw_ / unit;
    const Wide aFraction = a.raw_ - aWhole * unit; // as %, without dividing again
    return Decimal::fromRaw(Decimal::multiply(aWhole, b.raw_) + Decimal::multiply(aFraction, bWhole) +
                            divideRounding(aFraction * (b.raw_ - bWhole * unit), unit));
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.isZero())
        throw ArithmeticError("División por cero");

    const Wide divisor = magnitude(b.raw_);
    Wide quotient = magnitude(a.raw_) / divisor;
    Wide remainder = magnitude(a.raw_) % divisor;
    // Long division, taking as many decimal places at a time as the remainder, which stays below the divisor,
    // can be multiplied for without passing 10^38: for the divisors of amounts and rates, in one or two steps.
    int placesAtOnce = 1;
    while (placesAtOnce < Decimal::maxDecimals && divisor < powersOfTen[maxDigits - placesAtOnce])
        ++placesAtOnce;
    for (int places = Decimal::maxDecimals; places > 0; places -= placesAtOnce) {
        const Wide scale = powersOfTen[std::min(placesAtOnce, places)];
        remainder *= scale;
        quotient = Decimal::multiply(quotient, scale) + remainder / divisor;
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
