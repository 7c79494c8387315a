// The storage points of a value: single precision where it is stored, a checked division and
// the floor to a step.

#include <cmath>
#include <optional>

#include "numbers/numbers.h"

namespace quorvel {

std::optional<float> StoreSingle(double x) {
    // Doubles below the midpoint between FLT_MAX and 2^128 round to FLT_MAX; the midpoint itself
    // rounds to even, which is 2^128, out of range.
    constexpr double limit = 0x1p128 - 0x1p103;
    if (!std::isfinite(x) || std::fabs(x) >= limit) {
        return std::nullopt;
    }
    return static_cast<float>(x);
}

std::optional<double> Divide(double a, double b) {
    if (b == 0) {
        return std::nullopt;
    }
    return a / b;
}

std::optional<double> FloorTo(double x, double k) {
    const double product = x * k;
    if (!std::isfinite(product)) {
        return std::nullopt;
    }
    return std::floor(product) / k;
}

}  // namespace quorvel
