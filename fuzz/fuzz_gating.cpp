// The gating chain on typed texts.
//
// The first byte picks the method, weight basis and gate position; the rest, split at line
// feeds, replaces the boxes in check order, starting from the worked grey-iron example so that
// most inputs get through the checks. Every result must hold the chain's invariants.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gating/gating.h"
#include "numbers/numbers.h"

namespace {

using namespace quorvel::gating;

GatingInputs Start() {
    GatingInputs in = StartupInputs();
    ApplyFamily(quorvel::feeder::Family::GreyIron, "", in);
    in[Field::CastWeight] = "25";
    in[Field::FeederWeight] = "3";
    in[Field::GatingWeight] = "2";
    return in;
}

bool Positive(double x) {
    return std::isfinite(x) && x > 0;
}

// Areas and velocities agree with each other: the choke's own section has the choke area and
// runs at the choke velocity; no section is smaller than the choke.
void CheckChain(const GatingResult& r) {
    for (const double x :
         {r.pouredWeight, r.pouringTime, r.pouringRate, r.effectiveHead, r.chokeVelocity,
          r.chokeArea, r.sprueArea, r.runnerArea, r.ingateArea, r.sprueDiameter, r.sprueTopDiameter,
          r.runnerHeight, r.runnerNarrowWidth, r.runnerWideWidth, r.ingateWidth, r.sprueVelocity,
          r.runnerVelocity, r.ingateVelocity, r.requiredIngateRatio}) {
        FUZZ_CHECK(Positive(x));
    }
    // A casting weight near the smallest double may give a yield that underflows to 0.
    FUZZ_CHECK(r.yield >= 0 && r.yield <= 100 * (1 + 1e-12));
    const double tolerance = 1e-9;
    for (const double a : {r.sprueArea, r.runnerArea, r.ingateArea}) {
        FUZZ_CHECK(a >= r.chokeArea * (1 - tolerance));
    }
    const double chokeSection = r.choke == Choke::Ingate   ? r.ingateArea
                                : r.choke == Choke::Runner ? r.runnerArea
                                                           : r.sprueArea;
    FUZZ_CHECK(std::fabs(chokeSection - r.chokeArea) <= r.chokeArea * tolerance);
    const double chokeSpeed = r.choke == Choke::Ingate   ? r.ingateVelocity
                              : r.choke == Choke::Runner ? r.runnerVelocity
                                                         : r.sprueVelocity;
    FUZZ_CHECK(std::fabs(chokeSpeed - r.chokeVelocity / 1000) <= chokeSpeed * tolerance);
    FUZZ_CHECK(r.sprueTopArea >= r.sprueArea);
    FUZZ_CHECK(r.runnerNarrowWidth < r.runnerWideWidth);
}

// A shown number reads back to within half its last digit.
void CheckText(const std::string& text, double value, int decimals) {
    const std::optional<double> back = quorvel::ReadNumberStrict(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::fabs(*back - value) <=
               0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GatingInputs in = Start();
    if (size > 0) {
        in.method = static_cast<Method>(data[0] % kMethodCount);
        in.basis = static_cast<TimeBasis>(data[0] / kMethodCount % kTimeBasisCount);
        in.position =
            static_cast<Position>(data[0] / (kMethodCount * kTimeBasisCount) % kPositionCount);
    }
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    rest.remove_prefix(size > 0 ? 1 : 0);
    for (std::size_t i = 0; i < kFieldCount && !rest.empty(); ++i) {
        const std::size_t end = rest.find('\n');
        in.texts[i] = std::string(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }

    const ReadResult read = ReadInputs(in);
    const GatingResult r = Compute(in);
    FUZZ_CHECK(read.valid == (r.status != Status::InvalidInput));
    const OutputTexts out = FormatOutputs(r);
    const int steps = r.StepsDone();
    if (steps == 10) {
        CheckChain(r);
        CheckText(out[static_cast<std::size_t>(Output::ChokeArea)], r.chokeArea, 1);
        CheckText(out[static_cast<std::size_t>(Output::IngateVelocity)], r.ingateVelocity, 2);
        FUZZ_CHECK(r.velocityExceeded == (r.ingateVelocity > read.values[Field::VelocityLimit]));
    }
    if (steps >= 1) {
        CheckText(out[static_cast<std::size_t>(Output::PouredWeight)], r.pouredWeight, 2);
    }
    // Outputs of the steps that did not run stay empty.
    const std::size_t firstEmpty = steps == 0   ? 0
                                   : steps == 1 ? static_cast<std::size_t>(Output::PouringTime)
                                   : steps == 3 ? static_cast<std::size_t>(Output::EffectiveHead)
                                                : static_cast<std::size_t>(Output::Status);
    for (std::size_t i = firstEmpty; i + 1 < kOutputCount; ++i) {
        FUZZ_CHECK(out[i].empty());
    }
    FUZZ_CHECK((r.status == Status::Ok) == out[static_cast<std::size_t>(Output::Status)].empty());
    return 0;
}
