#pragma once

#include "platform/values/decimal.h"

namespace tavorix {

/// How numbers are shown to the user and typed by him.
struct NumberFormat {
    QString point = ",";
    QString thousands = "."; ///< empty for no grouping

    QString format(Decimal value, int decimals) const; ///< "1.234,50"

    /// Takes "1.234,50" and "1234,5"; also "12.5", where the dot cannot be a thousands separator.
    std::optional<Decimal> parse(QStringView text) const;

    [[nodiscard]] NumberFormat ungrouped() const { return {point, {}}; }
};

} // namespace tavorix
