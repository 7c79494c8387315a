// The label texts and the status line.

#include "gating/gating.h"
#include "numbers/numbers.h"

namespace quorvel::gating {
namespace {

// Takes the text by value and moves it into the slot. Outputs that are not set keep the empty
// string they were constructed with, which is how a skipped step shows as blank.
void Set(OutputTexts& out, Output o, std::string text) {
    out[static_cast<std::size_t>(o)] = std::move(text);
}

// There is no default case, so a compiler can warn when a Choke value is added. The return after
// the switch serves only values outside the enum.
std::string_view ChokeText(Choke choke) {
    switch (choke) {
        case Choke::Sprue:
            return "湯口";
        case Choke::Runner:
            return "湯道";
        case Choke::Ingate:
            return "堰";
    }
    return "";
}

}  // namespace

// firstInvalid is read for InvalidInput alone; for other statuses it has no bearing on the text.
std::string StatusText(const GatingResult& result) {
    switch (result.status) {
        case Status::Ok:
            return "";
        case Status::InvalidInput:
            return std::string("入力を確認してください：").append(Caption(result.firstInvalid));
        case Status::NoPouringTime:
            return "注湯時間が求められません";
        case Status::NonPositiveHead:
            return "有効ヘッドが0以下です";
        case Status::GreyIronRange:
            return "式の適用範囲外です（450kg未満の式）";
        case Status::MediumRange:
            return "式の適用範囲外です（450〜1000kgの式）";
        case Status::SteelRange:
            return "式の適用範囲外です（100000kg以下の式）";
    }
    return "";
}

// Errors are the statuses that end the chain early; warnings accompany a full set of outputs. A
// new status needs a case here and in StatusText.
feeder::StatusKind KindOf(Status status) {
    switch (status) {
        case Status::Ok:
            return feeder::StatusKind::None;
        case Status::InvalidInput:
        case Status::NoPouringTime:
        case Status::NonPositiveHead:
            return feeder::StatusKind::Error;
        case Status::GreyIronRange:
        case Status::MediumRange:
        case Status::SteelRange:
            return feeder::StatusKind::Warning;
    }
    return feeder::StatusKind::None;
}

// Shows outputs by how far the calculation got rather than by status.
OutputTexts FormatOutputs(const GatingResult& r) {
    OutputTexts out;
    const int steps = r.StepsDone();
    // Invalid input fails this test, which leaves all outputs but the status blank.
    if (steps >= 1) {
        Set(out, Output::PouredWeight, PrintfFixed(r.pouredWeight, 2));
        Set(out, Output::Yield, PrintfFixed(r.yield, 1));
    }
    // Step 3 delivers the rate. If no pouring time is found the count stays below 3, so the time
    // is hidden as well.
    if (steps >= 3) {
        Set(out, Output::PouringTime, PrintfFixed(r.pouringTime, 1));
        Set(out, Output::PouringRate, PrintfFixed(r.pouringRate, 2));
    }
    // The rest appears together: a head of 0 or less ends before step 10 and hides all of it.
    if (steps >= 10) {
        Set(out, Output::EffectiveHead, PrintfFixed(r.effectiveHead, 1));
        // This velocity is held in mm/s, the three further down already in m/s: 1584.7 becomes
        // 1.58.
        Set(out, Output::ChokeVelocity, PrintfFixed(r.chokeVelocity / 1000, 2));
        Set(out, Output::ChokeArea, PrintfFixed(r.chokeArea, 1));
        Set(out, Output::Choke, std::string(ChokeText(r.choke)));
        Set(out, Output::System, r.pressurised ? "加圧" : "非加圧");
        Set(out, Output::SprueArea, PrintfFixed(r.sprueArea, 1));
        Set(out, Output::SprueDiameter, PrintfFixed(r.sprueDiameter, 1));
        Set(out, Output::SprueTopDiameter, PrintfFixed(r.sprueTopDiameter, 1));
        Set(out, Output::RunnerArea, PrintfFixed(r.runnerArea, 1));
        Set(out, Output::RunnerHeight, PrintfFixed(r.runnerHeight, 1));
        Set(out, Output::RunnerNarrowWidth, PrintfFixed(r.runnerNarrowWidth, 1));
        Set(out, Output::RunnerWideWidth, PrintfFixed(r.runnerWideWidth, 1));
        Set(out, Output::IngateArea, PrintfFixed(r.ingateArea, 1));
        Set(out, Output::IngateWidth, PrintfFixed(r.ingateWidth, 1));
        Set(out, Output::SprueVelocity, PrintfFixed(r.sprueVelocity, 2));
        Set(out, Output::RunnerVelocity, PrintfFixed(r.runnerVelocity, 2));
        Set(out, Output::IngateVelocity, PrintfFixed(r.ingateVelocity, 2));
        Set(out, Output::RequiredIngateRatio, PrintfFixed(r.requiredIngateRatio, 2));
        Set(out, Output::VelocityNote,
            r.velocityExceeded ? "堰の流速が限界流速を超えています" : "");
    }
    // Outside the step conditions, because the message matters most when the steps are missing.
    Set(out, Output::Status, StatusText(r));
    return out;
}

}  // namespace quorvel::gating
