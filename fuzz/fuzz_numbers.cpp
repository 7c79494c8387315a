// The number readers and the text forms of the calculation core.
//
// The input is read as typed text by every reader; its first bytes are also taken as the bits of
// a float and a double for the text forms, whose output must read back to the same value.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "numbers/numbers.h"

namespace {

using namespace quorvel;

bool IsPlainAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c < ' ') {
            return false;
        }
    }
    return !text.empty();
}

void CheckReaders(std::string_view text) {
    const std::optional<double> strict = ReadNumberStrict(text);
    const double lenient = ReadNumberLenient(text);
    if (strict) {
        FUZZ_CHECK(std::isfinite(*strict));
        // A whole-text number is also the leading number of that text.
        FUZZ_CHECK(lenient == *strict);
    }
    FUZZ_CHECK(NormalizeNumberText(text).size() <= text.size());
    const std::optional<float> dimension = ReadDimension(text, 10);
    FUZZ_CHECK(dimension.has_value() <= strict.has_value());
    if (dimension) {
        FUZZ_CHECK(std::isfinite(*dimension));
    }
    FUZZ_CHECK(!ReadDimension(text, 0).has_value());
}

// `text` reads back within `tolerance` of `value`.
void CheckReadsBack(const std::string& text, double value, double tolerance) {
    FUZZ_CHECK(IsPlainAscii(text));
    const std::optional<double> back = ReadNumberStrict(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::fabs(*back - value) <= tolerance);
}

void CheckSingleTexts(float x) {
    if (!std::isfinite(x)) {
        return;
    }
    CheckReadsBack(SingleToText(x), x, std::fabs(x) * 1e-6);
    CheckReadsBack(FormatFixed(x, 1), x, 0.05 + std::fabs(x) * 1e-15);
    CheckReadsBack(FormatFixed(x, 2), x, 0.005 + std::fabs(x) * 1e-15);
    const std::string signedText = SignedNumberText(x);
    FUZZ_CHECK(signedText.front() == (std::signbit(x) && x != 0 ? '-' : ' '));
    const std::optional<float> stored = StoreSingle(static_cast<double>(x));
    FUZZ_CHECK(stored.has_value() && *stored == x);
}

void CheckDoubleTexts(double x) {
    if (!std::isfinite(x)) {
        FUZZ_CHECK(!StoreSingle(x).has_value());
        return;
    }
    // Near DBL_MAX a 15-digit text may round beyond it; weights never come close.
    if ((std::fabs(x) >= DBL_MIN && std::fabs(x) < 1e308) || x == 0) {
        CheckReadsBack(DoubleToText(x), x, std::fabs(x) * 1e-14);
    }
    // printf's fixed form, digit for digit (the fuzzer runs in the C locale).
    for (const int n : {0, 1, 2, 7}) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.*f", n, x);
        FUZZ_CHECK(PrintfFixed(x, n) == expected);
    }
    if (const std::optional<float> single = StoreSingle(x)) {
        FUZZ_CHECK(std::isfinite(*single));
    } else {
        FUZZ_CHECK(std::fabs(x) > FLT_MAX);
    }
    if (const std::optional<double> floored = FloorTo(x, 100)) {
        FUZZ_CHECK(*floored <= x + std::fabs(x) * 1e-15);
    }
    FUZZ_CHECK(!Divide(x, 0).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReaders(text);
    if (size >= sizeof(float)) {
        float x = 0;
        std::memcpy(&x, data, sizeof x);
        CheckSingleTexts(x);
    }
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        CheckDoubleTexts(x);
    }
    if (size >= sizeof(std::int16_t)) {
        std::int16_t n = 0;
        std::memcpy(&n, data, sizeof n);
        CheckReadsBack(SignedNumberText(static_cast<int>(n)), n, 0);
    }
    return 0;
}
