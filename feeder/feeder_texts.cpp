// CheckFeeder: the dialog's recomputation, from the input texts to the output texts.

#include <string>

#include "feeder/feeder.h"
#include "numbers/numbers.h"

namespace quorvel::feeder {

namespace {

std::string_view GoverningText(Governing governing) {
    switch (governing) {
        case Governing::Modulus:
            return "モジュラス";
        case Governing::Volume:
            return "体積";
        case Governing::Both:
            break;
    }
    return "モジュラス・体積";
}

// Call this only for a size whose outcome is Found: otherwise the fields read here keep their
// defaults, and the ratios below would divide by a casting modulus of 0.
void WriteFound(const FeederValues& v, const FeederSize& size, FeederCheck& check) {
    FeederOutputs& out = check.texts;
    const double mf = size.effectiveModulus;
    const double mc = size.castingModulus;
    const double height = v.HeightRatio * size.diameterMm;
    out.RequiredModulus = PrintfFixed(size.requiredModulus, 2);
    out.Diameter = std::to_string(size.diameterMm);
    out.Height = PrintfFixed(height, 1);
    out.EffectiveModulus = PrintfFixed(mf, 2);
    // The ratio is taken from the unrounded moduli and against Mc'(D), so it can differ from a
    // division of the displayed texts.
    out.ModulusRatio = PrintfFixed(mf / mc, 2);
    out.FeederVolume = PrintfFixed(size.feederVolume, 1);
    out.FeederWeight = PrintfFixed(size.feederWeight, 2);
    // Multiplied before rounding: three feeders of 1.234 show "3.70", not the 3.69 that three
    // times the shown "1.23" gives.
    out.TotalFeederWeight = PrintfFixed(v.Count * size.feederWeight, 2);
    out.FeedAvailable = PrintfFixed(size.feedAvailable, 1);
    out.FeedNeeded = PrintfFixed(size.feedNeeded, 1);
    out.Governing = GoverningText(size.governing);
    const bool side = v.Type == FeederType::Side;
    if (side) {
        // The neck is based on the typed modulus v.Mc, not on the casting modulus at the chosen
        // diameter. For a top feeder both neck texts stay "".
        out.NeckModulus = PrintfFixed(v.NeckRatio * v.Mc, 2);
        out.NeckSide = PrintfFixed(size.neckSideMm, 1);
    }
    // Solidification time is B·M², so B cancels in the ratio and this text appears even when B was
    // left empty. A modulus ratio of 1.2 gives "1.44".
    out.TimeRatio = PrintfFixed((mf / mc) * (mf / mc), 2);
    if (v.B) {
        out.CastingTime = PrintfFixed(*v.B * (mc * mc), 1);
        out.FeederTime = PrintfFixed(*v.B * (mf * mf), 1);
    }
    out.PouredWeight = PrintfFixed(size.pouredWeight, 2);
    // A poured weight of 0 leaves the yield empty instead of dividing by it.
    if (size.pouredWeight != 0) {
        out.Yield = PrintfFixed(100 * v.CastWeight / size.pouredWeight, 1);
    }
    // Only a warning: the texts above stay and the shape is still set. A neck exactly as wide as
    // the feeder raises none.
    if (side && size.neckSideMm > size.diameterMm) {
        out.Status = "ネックが押湯径より太くなります";
        out.statusKind = StatusKind::Warning;
    }
    check.shape = FeederShape{v.Type, v.Count, static_cast<double>(size.diameterMm), height,
                              side ? size.neckSideMm : 0.0};
}

}  // namespace

FeederCheck CheckFeeder(const FeederInputs& inputs) {
    FeederCheck check;
    const ReadOutcome read = ReadFeederInputs(inputs);
    // Invalid input ends here, before the search, so the status is the only text set and shape
    // stays empty.
    if (!read.values) {
        check.texts.Status = "入力を確認してください：" + std::string(read.invalidCaption);
        check.texts.statusKind = StatusKind::Error;
        return check;
    }
    const FeederValues& v = *read.values;
    const FeederSize size = SizeFeeder(v);
    switch (size.outcome) {
        case FeederSize::Outcome::NoFeed:
            check.texts.Status = "押湯効率が体積収縮率以下のため補給できません";
            break;
        case FeederSize::Outcome::NotFound:
            check.texts.Status = "径3000mmまでに条件を満たす押湯がありません";
            break;
        case FeederSize::Outcome::Found:
            // Returns at once, because the lines after the switch would replace the status kind
            // set by WriteFound with Error.
            WriteFound(v, size, check);
            return check;
    }
    // Reached by NoFeed and NotFound alone: they show the required modulus beside the error, with
    // the other result texts "" and no shape.
    check.texts.RequiredModulus = PrintfFixed(size.requiredModulus, 2);
    check.texts.statusKind = StatusKind::Error;
    return check;
}

}  // namespace quorvel::feeder
