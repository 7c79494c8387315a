#pragma once
// The total weight as the designer adds it up: the exact decimal sum of the weight texts, not a
// sum of binary approximations (0.14 + 8.64 is 8.78, never 8.77).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The sum of the leading numbers of `texts`, each read by the rules of ReadNumberLenient (blanks,
// tabs and line feeds ignored, full-width forms accepted, 0 for a text that is no number),
// floored to a multiple of 0.01 and given as decimal text ("8.78", "-0.01", "0.00"). A term far
// outside double range, or thousands of digits apart from the others, falls back to a double sum;
// no value when even that is not finite.
std::optional<std::string> FlooredHundredthsSum(const std::vector<std::string_view>& texts);

}  // namespace quorvel
