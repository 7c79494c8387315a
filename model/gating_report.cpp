// The block the gating window appends to the report area: the inputs in force, then the results
// that were computed, one line per group, in the report's own style (a leading blank, ASCII units).

#include <string>

#include "model/gating_model.h"

namespace quorvel::model {

namespace {

using gating::Field;
using gating::Output;

// Writes the model's state out as one text block and changes nothing. The input lines come first
// and are written even before the first opening; the result lines follow in stages, each depending
// on how many calculation steps finished. Figures are the texts of the boxes and labels, not
// reformatted numbers, so the block agrees with the window. A status line closes the block when
// there is one.
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string GatingModel::ReportBlock() const {
    const gating::GatingInputs& in = m_work.inputs;
    std::string block;
    // Every line goes through here, so none can miss its line end, and the block grows in call
    // order.
    const auto line = [&block](std::string text) { block.append(text).append(kLineEnd); };
    const auto box = [&in](Field f) { return in[f]; };
    const auto out = [this](gating::Output o) { return Output(o); };

    line("[湯口方案]");
    line(" 材質系 : " + std::string(feeder::FamilyText(m_work.family)));
    line(" 製品重量 " + box(Field::CastWeight) + "kg x " + box(Field::Count) + "個, 押湯重量 " +
         box(Field::FeederWeight) + "kg/個, 湯口系重量 " + box(Field::GatingWeight) + "kg");
    std::string method = " 注湯時間 : " + std::string(gating::MethodText(in.method)) +
                         " (W=" + std::string(gating::TimeBasisText(in.basis));
    // A disabled box keeps its text, so printing it unchecked would list a value that played no
    // part in the calculation. The bracket opened above is closed only after the last of these
    // checks.
    if (Enabled(Field::Fluidity)) {
        method += ", F=" + box(Field::Fluidity);
    }
    if (Enabled(Field::Thickness)) {
        method += ", T=" + box(Field::Thickness) + "mm";
    }
    if (Enabled(Field::Coefficient)) {
        method += ", K=" + box(Field::Coefficient);
    }
    if (Enabled(Field::Time)) {
        method += ", t=" + box(Field::Time) + "s";
    }
    line(method + ")");
    std::string position = " 堰の位置 : " + std::string(gating::PositionText(in.position)) +
                           ", H=" + box(Field::Head) + "mm";
    // The same rule for the gate position: its height boxes appear only when the position uses
    // them.
    if (Enabled(Field::CastingHeight)) {
        position += ", C=" + box(Field::CastingHeight) + "mm";
    }
    if (Enabled(Field::UpperHeight)) {
        position += ", P=" + box(Field::UpperHeight) + "mm";
    }
    line(position + ", 受口湯面高さ " + box(Field::BasinDepth) + "mm");
    line(" 溶湯密度 " + box(Field::MeltDensity) + "g/cm3, 流量係数 " + box(Field::Discharge) +
         ", 湯口比 " + box(Field::RatioSprue) + " : " + box(Field::RatioRunner) + " : " +
         box(Field::RatioIngate));
    line(" 湯道 " + box(Field::Runners) + "本 (高さ/幅 " + box(Field::RunnerShape) + "), 堰 " +
         box(Field::Ingates) + "本 (厚さ " + box(Field::IngateThickness) + "mm), 限界流速 " +
         box(Field::VelocityLimit) + "m/s");

    // The thresholds are cumulative. With 5 steps done, the poured weight and pouring time lines
    // are written, but nothing from the effective head on.
    const int steps = m_result.StepsDone();
    if (Opened() && steps >= 1) {
        line(" 注湯重量 " + out(Output::PouredWeight) + "kg, 歩留まり " + out(Output::Yield) + "%");
    }
    if (Opened() && steps >= 3) {
        line(" 注湯時間 " + out(Output::PouringTime) + "s, 注湯速度 " + out(Output::PouringRate) +
             "kg/s");
    }
    if (Opened() && steps >= 10) {
        line(" 有効ヘッド " + out(Output::EffectiveHead) + "mm, チョーク流速 " +
             out(Output::ChokeVelocity) + "m/s, チョーク断面積 " + out(Output::ChokeArea) +
             "mm2 (" + out(Output::Choke) + ", " + out(Output::System) + ")");
        line(" 湯口 : 断面積 " + out(Output::SprueArea) + "mm2, 底径 " +
             out(Output::SprueDiameter) + "mm, 上径 " + out(Output::SprueTopDiameter) + "mm");
        line(" 湯道 : 断面積計 " + out(Output::RunnerArea) + "mm2, 高さ " +
             out(Output::RunnerHeight) + "mm, 幅 " + out(Output::RunnerNarrowWidth) + "-" +
             out(Output::RunnerWideWidth) + "mm");
        line(" 堰 : 断面積計 " + out(Output::IngateArea) + "mm2, 幅 " + out(Output::IngateWidth) +
             "mm");
        line(" 流速 : 湯口 " + out(Output::SprueVelocity) + "m/s, 湯道 " +
             out(Output::RunnerVelocity) + "m/s, 堰 " + out(Output::IngateVelocity) + "m/s");
        line(" 堰が限界流速になる湯口比 (堰/湯口) : " + out(Output::RequiredIngateRatio));
        // Without this check an empty note would leave a line holding a single blank.
        if (!out(Output::VelocityNote).empty()) {
            line(" " + out(Output::VelocityNote));
        }
    }
    // This stands outside the step checks, so a run that stopped early still reports its status.
    if (!out(Output::Status).empty()) {
        line(" " + out(Output::Status));
    }
    return block;
}

}  // namespace quorvel::model
