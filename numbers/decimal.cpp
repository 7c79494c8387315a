#include "numbers/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "numbers/numbers.h"
#include "numbers/wide.h"

namespace quorvel {

namespace {

// The widest sum done digit by digit; wider ones fall back to doubles.
constexpr std::int64_t kMaxSumSpan = 20'000;

int CompareMagnitudes(const std::string& a, const std::string& b) {  // equal lengths
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// sum += term for digit strings of equal length; the sum's first digit has room for the carry.
void AddInto(std::string& sum, const std::string& term) {
    int carry = 0;
    for (std::size_t i = sum.size(); i-- > 0;) {
        const int d = (sum[i] - '0') + (term[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
}

// difference = a - b for a >= b, digit strings of equal length; `difference` may be a or b.
void Subtract(const std::string& a, const std::string& b, std::string& difference) {
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + d + borrow * 10);
    }
}

// One more than a digit string, keeping its width unless it carries out: "099" -> "100".
std::string Increment(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// The value of at most 19 decimal digits.
std::uint64_t DigitsValue(const std::string& digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

template <typename Number>
std::optional<Decimal> ShortestOf(Number x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific);
    if (written.ec != std::errc()) {
        return std::nullopt;
    }
    // "d.ddde+XX": the digits without the point, then the exponent of the first one.
    std::string digits;
    const char* p = buffer;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    int power = 0;
    if (p == written.ptr ||
        std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, power).ec != std::errc()) {
        return std::nullopt;
    }
    const auto fractionDigits = static_cast<std::int64_t>(digits.size()) - 1;
    return Decimal(std::signbit(x), std::move(digits), power - fractionDigits);
}

}  // namespace

Decimal::Decimal(bool negative, std::string digits, std::int64_t exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return;  // zero, without a sign
    }
    const std::size_t last = digits.find_last_not_of('0');
    m_negative = negative;
    m_exponent = exponent + static_cast<std::int64_t>(digits.size() - 1 - last);
    digits.erase(last + 1);
    digits.erase(0, first);
    m_digits = std::move(digits);
}

std::optional<Decimal> Decimal::Shortest(double x) {
    return ShortestOf(x);
}

std::optional<Decimal> Decimal::Shortest(float x) {
    return ShortestOf(x);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.IsZero() || b.IsZero()) {
        return {};
    }
    const bool negative = a.m_negative != b.m_negative;
    const std::int64_t exponent = a.m_exponent + b.m_exponent;
    if (a.m_digits.size() <= 19 && b.m_digits.size() <= 19) {
        // The usual case, the shortest forms of a double and a single: one 128-bit product.
        const wide::Wide product = wide::Wide{DigitsValue(a.m_digits)} * DigitsValue(b.m_digits);
        return Decimal(negative, wide::ToDigits(product), exponent);
    }
    // Schoolbook multiplication, least significant digit first.
    std::vector<int> product(a.m_digits.size() + b.m_digits.size(), 0);
    for (std::size_t i = 0; i < a.m_digits.size(); ++i) {
        const int x = a.m_digits[a.m_digits.size() - 1 - i] - '0';
        int carry = 0;
        for (std::size_t j = 0; j < b.m_digits.size(); ++j) {
            const int y = b.m_digits[b.m_digits.size() - 1 - j] - '0';
            const int d = product[i + j] + x * y + carry;
            product[i + j] = d % 10;
            carry = d / 10;
        }
        for (std::size_t k = i + b.m_digits.size(); carry != 0; ++k) {
            const int d = product[k] + carry;
            product[k] = d % 10;
            carry = d / 10;
        }
    }
    std::string digits(product.size(), '0');
    for (std::size_t i = 0; i < product.size(); ++i) {
        digits[product.size() - 1 - i] = static_cast<char>('0' + product[i]);
    }
    return Decimal(negative, std::move(digits), exponent);
}

Decimal Decimal::Shifted(std::int64_t places) const {
    Decimal shifted = *this;
    if (!IsZero()) {
        shifted.m_exponent += places;
    }
    return shifted;
}

std::string Decimal::FloorMagnitude(int decimals) const {
    const std::int64_t shift = m_exponent + decimals;  // where the last digit sits in steps
    if (shift >= 0) {
        return m_digits + std::string(static_cast<std::size_t>(shift), '0');  // nothing to cut
    }
    const std::int64_t kept = static_cast<std::int64_t>(m_digits.size()) + shift;
    // The last digit is never 0, so a cut always drops something.
    std::string steps = kept > 0 ? m_digits.substr(0, static_cast<std::size_t>(kept)) : "0";
    return m_negative ? Increment(std::move(steps)) : steps;
}

std::optional<std::int64_t> Decimal::FloorSteps(int decimals) const {
    if (IsZero()) {
        return 0;
    }
    const std::int64_t shift = m_exponent + decimals;  // where the last digit sits in steps
    const std::int64_t kept =
        static_cast<std::int64_t>(m_digits.size()) + std::min<std::int64_t>(shift, 0);
    // A count of 20 digits or more is beyond the int64 range.
    if (kept + std::max<std::int64_t>(shift, 0) > 19) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (std::int64_t i = 0; i < kept; ++i) {
        magnitude = magnitude * 10 +
                    static_cast<std::uint64_t>(m_digits[static_cast<std::size_t>(i)] - '0');
    }
    for (std::int64_t i = 0; i < shift; ++i) {
        magnitude *= 10;
    }
    // The last digit is never 0, so a cut always drops something.
    if (shift < 0 && m_negative) {
        ++magnitude;
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > kMax) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return m_negative ? -value : value;
}

std::string Decimal::FloorText(int decimals) const {
    std::string steps = IsZero() ? "0" : FloorMagnitude(decimals);
    const std::size_t first = steps.find_first_not_of('0');
    steps = first == std::string::npos ? "" : steps.substr(first);
    const bool negative = m_negative && !steps.empty();
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    if (steps.size() < places + 1) {
        steps.insert(0, places + 1 - steps.size(), '0');
    }
    std::string text = negative ? "-" : "";
    text += steps.substr(0, steps.size() - places);
    if (places > 0) {
        text += "." + steps.substr(steps.size() - places);
    }
    return text;
}

double Decimal::NearestDouble() const {
    const std::string text =
        (m_negative ? "-" : "") + (IsZero() ? "0" : m_digits) + "e" + std::to_string(m_exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nan("");
    }
    return value;
}

std::optional<Decimal> ExactSum(const std::vector<Decimal>& terms, std::int64_t maxSpan) {
    std::int64_t low = std::numeric_limits<std::int64_t>::max();   // the last digit of the sum
    std::int64_t high = std::numeric_limits<std::int64_t>::min();  // one past the first digit
    for (const Decimal& term : terms) {
        if (!term.IsZero()) {
            low = std::min(low, term.m_exponent);
            high =
                std::max(high, term.m_exponent + static_cast<std::int64_t>(term.m_digits.size()));
        }
    }
    if (high < low) {
        return Decimal();  // no term other than zero
    }
    if (high - low > maxSpan) {
        return std::nullopt;
    }
    // Every term as a count of 10^low, aligned to one width with room for the carries.
    const std::size_t width =
        static_cast<std::size_t>(high - low) + std::to_string(terms.size()).size() + 1;
    bool negative = false;
    std::string magnitude(width, '0');
    std::string aligned(width, '0');
    for (const Decimal& term : terms) {
        if (term.IsZero()) {
            continue;
        }
        const std::size_t end = width - static_cast<std::size_t>(term.m_exponent - low);
        std::fill(aligned.begin(), aligned.end(), '0');
        term.m_digits.copy(aligned.data() + end - term.m_digits.size(), term.m_digits.size());
        if (term.m_negative == negative) {
            AddInto(magnitude, aligned);
        } else if (CompareMagnitudes(magnitude, aligned) >= 0) {
            Subtract(magnitude, aligned, magnitude);
        } else {
            Subtract(aligned, magnitude, magnitude);
            negative = term.m_negative;
        }
    }
    return Decimal(negative, std::move(magnitude), low);
}

namespace {

// A double sum of the lenient readings, floored to 0.01, in the shortest text of that double.
std::optional<std::string> DoubleFallback(const std::vector<std::string_view>& texts) {
    double sum = 0;
    for (const std::string_view text : texts) {
        sum += ReadNumberLenient(text);
    }
    const std::optional<double> floored = FloorTo(sum, 100);
    if (!floored) {
        return std::nullopt;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *floored);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<std::string> FlooredHundredthsSum(const std::vector<std::string_view>& texts) {
    std::vector<Decimal> terms;
    terms.reserve(texts.size());
    for (const std::string_view text : texts) {
        Decimal term = ReadDecimalLenient(text);
        // A term beyond double range has no exact sum worth the digits.
        if (!term.IsZero() && ReadNumberLenient(text) != term.NearestDouble()) {
            return DoubleFallback(texts);
        }
        terms.push_back(std::move(term));
    }
    const std::optional<Decimal> sum = ExactSum(terms, kMaxSumSpan);
    if (!sum) {
        return DoubleFallback(texts);
    }
    return sum->FloorText(2);
}

}  // namespace quorvel
