#pragma once
// Decimal: an exact decimal number, for the rules that must add and multiply what the designer
// sees rather than its binary approximation. The unit weight is the exact product of the density
// and the volume as they show (100 cm3 at 8.7 g/cm3 weighs 0.87 kg, not the 0.86 of binary
// arithmetic); the total weight is the exact sum of the weight texts (0.14 + 8.64 is 8.78, never
// 8.77); the custom density is its typed decimal cut to 0.01 (8.7 stays 8.7). Each cuts toward
// minus infinity, once, at the end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class Decimal {
  public:
    Decimal() = default;  // zero
    // (-1)^negative × digits × 10^exponent; `digits` are '0'..'9' and may carry zeros at either
    // end ("" is zero).
    Decimal(bool negative, std::string digits, std::int64_t exponent);

    // The shortest decimal that reads back as the same double or single: 8.7 for the double
    // 8.699999999999999289, 57.6 for the single 57.599998474. No value when not finite.
    static std::optional<Decimal> Shortest(double x);
    static std::optional<Decimal> Shortest(float x);

    bool IsZero() const { return m_digits.empty(); }
    bool IsNegative() const { return m_negative; }

    friend Decimal operator*(const Decimal& a, const Decimal& b);  // exact
    Decimal Shifted(std::int64_t places) const;                    // × 10^places

    // The value cut toward minus infinity to a multiple of 10^-decimals, as the count of those
    // steps; no value beyond the int64 range.
    std::optional<std::int64_t> FloorSteps(int decimals) const;
    // The same cut as fixed text with exactly `decimals` decimals: "8.78", "-0.01", "0.00". Every
    // digit is written, so it is meant for values whose digits span a modest width.
    std::string FloorText(int decimals) const;

    // The double nearest to the value; NaN beyond the double range (overflow and underflow
    // alike), so that it never equals what a reader gives for a number it cannot hold.
    double NearestDouble() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;

  private:
    friend std::optional<Decimal> ExactSum(const std::vector<Decimal>& terms, std::int64_t maxSpan);
    // The digits of |value| cut toward minus infinity to 10^-decimals, as a count of those steps
    // (leading zeros possible).
    std::string FloorMagnitude(int decimals) const;

    bool m_negative = false;
    std::string m_digits;         // no zero at either end; empty for zero
    std::int64_t m_exponent = 0;  // the power of ten of the last digit
};

// The exact sum of the terms; no value when their digits span more than `maxSpan` places (a sum
// that wide costs more than it tells).
std::optional<Decimal> ExactSum(const std::vector<Decimal>& terms, std::int64_t maxSpan);

// The exact decimal of the number ReadNumberLenient reads from `text` (zero when there is none).
Decimal ReadDecimalLenient(std::string_view text);

// The sum of the leading numbers of `texts`, each read by the rules of ReadNumberLenient (blanks,
// tabs and line feeds ignored, full-width forms accepted, 0 for a text that is no number),
// floored to a multiple of 0.01 and given as decimal text ("8.78", "-0.01", "0.00"). A term
// beyond double range, or thousands of digits apart from the others, makes it a double sum
// floored to 0.01 in the shortest text of that double ("1e+300"); no value when even that is not
// finite.
std::optional<std::string> FlooredHundredthsSum(const std::vector<std::string_view>& texts);

}  // namespace quorvel
