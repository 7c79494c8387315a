// The feeder check from arbitrary input texts.
//
// The first byte chooses the feeder type (bit 0) and the deduction (bit 1); the rest is split at
// line feeds into the input boxes in the dialog's order. A found feeder must meet both rules at
// its diameter. The first bytes are also taken as the bits of a double, whose density text must
// read back to the same double (the fixed-point texts are checked by the numbers fuzzer).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "feeder/feeder.h"
#include "fuzz/fuzz_check.h"
#include "numbers/numbers.h"

namespace {

using namespace quorvel::feeder;

FeederInputs FromBytes(std::string_view text) {
    FeederInputs in;
    if (text.empty()) {
        return in;
    }
    const auto flags = static_cast<unsigned char>(text.front());
    in.Type = (flags & 1) != 0 ? FeederType::Side : FeederType::Top;
    in.Deduct = (flags & 2) != 0;
    text.remove_prefix(1);
    std::string* boxes[] = {&in.Mc,          &in.Surface, &in.Volume,      &in.CastWeight,
                            &in.Density,     &in.Ratio,   &in.NeckRatio,   &in.Shrinkage,
                            &in.HeightRatio, &in.Count,   &in.Mef,         &in.Efficiency,
                            &in.Step,        &in.B,       &in.GatingWeight};
    for (std::string* box : boxes) {
        const std::size_t end = text.find('\n');
        *box = std::string(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return in;
}

void CheckFound(const FeederValues& v, const FeederSize& size, const FeederCheck& check) {
    FUZZ_CHECK(check.shape.has_value());
    FUZZ_CHECK(size.diameterMm % v.Step == 0 && size.diameterMm <= 3000);
    FUZZ_CHECK(check.texts.Diameter == std::to_string(size.diameterMm));
    // Both rules as the search decides them (a tolerance written out again here rounds
    // differently in the last bit and fails a diameter that meets a rule exactly).
    FUZZ_CHECK(RuleHolds(size.effectiveModulus, size.requiredModulus));
    FUZZ_CHECK(RuleHolds(size.feedAvailable, size.feedNeeded));
    FUZZ_CHECK(v.Efficiency > v.Shrinkage);
    FUZZ_CHECK(size.castingModulus >= v.Mc);
    FUZZ_CHECK(!check.texts.PouredWeight.empty() && !check.texts.Governing.empty());
    FUZZ_CHECK(check.texts.NeckSide.empty() == (v.Type == FeederType::Top));
    FUZZ_CHECK(check.texts.CastingTime.empty() == !v.B.has_value());
}

void CheckFeederTexts(std::string_view text) {
    const FeederInputs in = FromBytes(text);
    const FeederCheck check = CheckFeeder(in);
    const ReadOutcome read = ReadFeederInputs(in);
    if (!read.values) {
        FUZZ_CHECK(!read.invalidCaption.empty());
        FUZZ_CHECK(check.texts.statusKind == StatusKind::Error);
        FUZZ_CHECK(check.texts.RequiredModulus.empty() && !check.shape);
        return;
    }
    const FeederSize size = SizeFeeder(*read.values);
    if (size.outcome == FeederSize::Outcome::Found) {
        CheckFound(*read.values, size, check);
    } else {
        FUZZ_CHECK(!check.shape && check.texts.Diameter.empty());
        FUZZ_CHECK(check.texts.statusKind == StatusKind::Error);
    }
    FUZZ_CHECK(static_cast<int>(FamilyOfEntry(text)) < kFamilyCount);
}

void CheckDensityText(double x) {
    if (!std::isfinite(x)) {
        FUZZ_CHECK(DensityText(x).empty());
        return;
    }
    const std::optional<double> back = quorvel::ReadNumberStrict(DensityText(x));
    FUZZ_CHECK(back.has_value() && *back == x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckFeederTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        CheckDensityText(x);
    }
    return 0;
}
