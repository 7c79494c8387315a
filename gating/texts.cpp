// The label texts and the status line.

#include "gating/gating.h"

namespace quorvel::gating {
namespace {

void Set(OutputTexts& out, Output o, std::string text) {
    out[static_cast<std::size_t>(o)] = std::move(text);
}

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

using feeder::FixedText;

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

OutputTexts FormatOutputs(const GatingResult& r) {
    OutputTexts out;
    const int steps = r.StepsDone();
    if (steps >= 1) {
        Set(out, Output::PouredWeight, FixedText(r.pouredWeight, 2));
        Set(out, Output::Yield, FixedText(r.yield, 1));
    }
    if (steps >= 3) {
        Set(out, Output::PouringTime, FixedText(r.pouringTime, 1));
        Set(out, Output::PouringRate, FixedText(r.pouringRate, 2));
    }
    if (steps >= 10) {
        Set(out, Output::EffectiveHead, FixedText(r.effectiveHead, 1));
        Set(out, Output::ChokeVelocity, FixedText(r.chokeVelocity / 1000, 2));
        Set(out, Output::ChokeArea, FixedText(r.chokeArea, 1));
        Set(out, Output::Choke, std::string(ChokeText(r.choke)));
        Set(out, Output::System, r.pressurised ? "加圧" : "非加圧");
        Set(out, Output::SprueArea, FixedText(r.sprueArea, 1));
        Set(out, Output::SprueDiameter, FixedText(r.sprueDiameter, 1));
        Set(out, Output::SprueTopDiameter, FixedText(r.sprueTopDiameter, 1));
        Set(out, Output::RunnerArea, FixedText(r.runnerArea, 1));
        Set(out, Output::RunnerHeight, FixedText(r.runnerHeight, 1));
        Set(out, Output::RunnerNarrowWidth, FixedText(r.runnerNarrowWidth, 1));
        Set(out, Output::RunnerWideWidth, FixedText(r.runnerWideWidth, 1));
        Set(out, Output::IngateArea, FixedText(r.ingateArea, 1));
        Set(out, Output::IngateWidth, FixedText(r.ingateWidth, 1));
        Set(out, Output::SprueVelocity, FixedText(r.sprueVelocity, 2));
        Set(out, Output::RunnerVelocity, FixedText(r.runnerVelocity, 2));
        Set(out, Output::IngateVelocity, FixedText(r.ingateVelocity, 2));
        Set(out, Output::RequiredIngateRatio, FixedText(r.requiredIngateRatio, 2));
        Set(out, Output::VelocityNote,
            r.velocityExceeded ? "堰の流速が限界流速を超えています" : "");
    }
    Set(out, Output::Status, StatusText(r));
    return out;
}

}  // namespace quorvel::gating
