// The gating window's texts and events.

#include <array>
#include <utility>

#include "model/gating_model.h"

namespace quorvel::model {

namespace {

using gating::Field;
using gating::Output;

// Maps the gating window's control names to typed controls and keeps the window's texts, choices
// and results. A control is a variant of field, combo, output or button, and the name tables, list
// positions and enumerator values are converted into each other by plain casts, so their orders
// must agree. Open, EditText, Select and Restore change m_work and end in Recompute, which
// refreshes the numeric result and its formatted texts together. Text, StatusKind and Sketch then
// read those stored values.
constexpr std::string_view kPrefix = "Gating.";

// clang-format off
constexpr std::array<std::string_view, gating::kFieldCount> kFieldNames = {
    "CastWeight", "Count", "FeederWeight", "GatingWeight", "Fluidity", "Thickness", "Coefficient",
    "Time", "Head", "CastingHeight", "UpperHeight", "MeltDensity", "Discharge", "RatioSprue",
    "RatioRunner", "RatioIngate", "Runners", "Ingates", "RunnerShape", "IngateThickness",
    "BasinDepth", "VelocityLimit",
};
// Names stand at their enumerator's value. A list shorter than kOutputCount would still compile
// and leave empty names at the end, so a new output needs its name added at the same position.
constexpr std::array<std::string_view, gating::kOutputCount> kOutputNames = {
    "PouredWeight", "Yield", "PouringTime", "PouringRate", "EffectiveHead", "ChokeVelocity",
    "ChokeArea", "Choke", "System", "SprueArea", "SprueDiameter", "SprueTopDiameter", "RunnerArea",
    "RunnerHeight", "RunnerNarrowWidth", "RunnerWideWidth", "IngateArea", "IngateWidth",
    "SprueVelocity", "RunnerVelocity", "IngateVelocity", "RequiredIngateRatio", "VelocityNote",
    "Status",
};
// clang-format on
constexpr std::array<std::string_view, 4> kComboNames = {"Family", "Method", "TimeBasis",
                                                         "Position"};
constexpr std::array<std::string_view, 2> kButtonNames = {"Open", "Append"};

// The caller names the enum and N is deduced from the table. The matching index becomes the
// enumerator: "Count" is at index 1 of kFieldNames and gives the Field with value 1.
template <typename Enum, std::size_t N>
std::optional<GatingControl> Find(const std::array<std::string_view, N>& names,
                                  std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return GatingControl{static_cast<Enum>(i)};
        }
    }
    return std::nullopt;
}

template <typename Enum>
std::size_t Index(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

std::optional<GatingControl> ParseGatingName(std::string_view name) {
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    name.remove_prefix(kPrefix.size());
    // The four tables share no name at present, so the search order does not matter. If a name
    // were in two of them, the earlier table would win.
    if (auto c = Find<Field>(kFieldNames, name)) {
        return c;
    }
    if (auto c = Find<GatingCombo>(kComboNames, name)) {
        return c;
    }
    if (auto c = Find<Output>(kOutputNames, name)) {
        return c;
    }
    return Find<GatingButton>(kButtonNames, name);
}

std::string GatingControlName(const GatingControl& control) {
    // The lambda may return a view because the names are string literals, which outlive the call.
    const std::string_view name = std::visit(
        [](auto value) -> std::string_view {
            using T = decltype(value);
            if constexpr (std::is_same_v<T, Field>) {
                return kFieldNames[Index(value)];
            } else if constexpr (std::is_same_v<T, GatingCombo>) {
                return kComboNames[Index(value)];
            } else if constexpr (std::is_same_v<T, Output>) {
                return kOutputNames[Index(value)];
            } else {
                // Takes whatever alternative is left, so another type added to the variant would
                // need its own branch above.
                return kButtonNames[Index(value)];
            }
        },
        control);
    return std::string(kPrefix).append(name);
}

const std::vector<GatingControl>& AllGatingControls() {
    static const std::vector<GatingControl> kControls = [] {
        std::vector<GatingControl> controls = {GatingButton::Open, GatingCombo::Family};
        for (std::size_t i = 0; i < gating::kFieldCount; ++i) {
            const auto field = static_cast<Field>(i);
            // Combos are not fields, so they are slipped in before the field they precede in the
            // window: Method and TimeBasis ahead of Fluidity, Position ahead of Head.
            if (field == Field::Fluidity) {
                controls.push_back(GatingCombo::Method);
                controls.push_back(GatingCombo::TimeBasis);
            } else if (field == Field::Head) {
                controls.push_back(GatingCombo::Position);
            }
            controls.push_back(field);
        }
        for (std::size_t i = 0; i < gating::kOutputCount; ++i) {
            controls.push_back(static_cast<Output>(i));
        }
        controls.push_back(GatingButton::Append);
        return controls;
    }();
    return kControls;
}

ControlType TypeOf(const GatingControl& control) {
    // Relies on the order of the variant's alternatives, field, combo, output, then button.
    // Reordering them would change the kinds without a compile error.
    switch (control.index()) {
        case 0:
            return ControlType::TextBox;
        case 1:
            return ControlType::ComboBox;
        case 2:
            return ControlType::Label;
        default:
            return ControlType::Button;
    }
}

std::optional<Field> GatingFocusSuccessor(Field box, gating::Method method,
                                          gating::Position position) {
    // Starts after the given box and skips fields the current method and position do not use. It
    // does not wrap, so the last used box has no successor.
    for (std::size_t i = Index(box) + 1; i < gating::kFieldCount; ++i) {
        const auto next = static_cast<Field>(i);
        if (gating::IsUsed(next, method, position)) {
            return next;
        }
    }
    return std::nullopt;
}

// An item's index equals its enumerator's value, which Position and Select depend on. The views
// own nothing and rely on the texts behind them staying alive.
std::vector<std::string_view> GatingComboItems(GatingCombo combo) {
    std::vector<std::string_view> items;
    switch (combo) {
        case GatingCombo::Family: {
            const auto& texts = feeder::FamilyTexts();
            items.assign(texts.begin(), texts.end());
            break;
        }
        case GatingCombo::Method:
            for (int i = 0; i < gating::kMethodCount; ++i) {
                items.push_back(gating::MethodText(static_cast<gating::Method>(i)));
            }
            break;
        case GatingCombo::TimeBasis:
            for (int i = 0; i < gating::kTimeBasisCount; ++i) {
                items.push_back(gating::TimeBasisText(static_cast<gating::TimeBasis>(i)));
            }
            break;
        case GatingCombo::Position:
            for (int i = 0; i < gating::kPositionCount; ++i) {
                items.push_back(gating::PositionText(static_cast<gating::Position>(i)));
            }
            break;
    }
    return items;
}

void GatingModel::Open(const GatingOpening& opening) {
    gating::GatingInputs& in = m_work.inputs;
    in[Field::CastWeight] = opening.castWeight;
    // An empty feeder weight is entered as "0", so the box holds a number and not a blank.
    in[Field::FeederWeight] = opening.feederWeight.empty() ? "0" : opening.feederWeight;
    // Has to be stored before SetFamily, which passes it to ApplyFamily. When the material is
    // unchanged it is only kept for the next SetFamily.
    m_work.lastDensityText = opening.densityText;
    // Compared before lastMaterial is overwritten on the next line. At the first opening there is
    // no earlier material, so the family is set.
    const bool sameMaterial = m_work.lastMaterial && *m_work.lastMaterial == opening.material;
    m_work.lastMaterial = opening.material;
    if (!sameMaterial) {
        SetFamily(feeder::FamilyOf(opening.material));
    }
    Recompute();
}

std::string GatingModel::Text(const GatingControl& control) const {
    if (const auto* box = std::get_if<Field>(&control)) {
        return m_work.inputs[*box];
    }
    if (const auto* combo = std::get_if<GatingCombo>(&control)) {
        if (*combo == GatingCombo::Family && !Opened()) {
            return "";  // no family is set before the first opening
        }
        return std::string(GatingComboItems(*combo)[static_cast<std::size_t>(Position(*combo))]);
    }
    if (const auto* output = std::get_if<gating::Output>(&control)) {
        return Output(*output);
    }
    // Only buttons get here, and they carry no text.
    return "";
}

const std::string& GatingModel::Output(gating::Output output) const {
    return m_outputs[Index(output)];
}

int GatingModel::Position(GatingCombo combo) const {
    switch (combo) {
        case GatingCombo::Family:
            return static_cast<int>(m_work.family);
        case GatingCombo::Method:
            return static_cast<int>(m_work.inputs.method);
        case GatingCombo::TimeBasis:
            return static_cast<int>(m_work.inputs.basis);
        case GatingCombo::Position:
            return static_cast<int>(m_work.inputs.position);
    }
    // Reached only for a value outside the enumerators; the switch has no default, so a compiler
    // can warn about a missing case.
    return 0;
}

feeder::StatusKind GatingModel::StatusKind() const {
    // Before an opening the result is just a default value, so its status is not consulted.
    return Opened() ? gating::KindOf(m_result.status) : feeder::StatusKind::None;
}

GatingSketch GatingModel::Sketch() const {
    const gating::GatingInputs& in = m_work.inputs;
    GatingSketch sketch;
    sketch.position = in.position;
    if (in.position == gating::Position::Parting) {
        const gating::ReadResult read = gating::ReadInputs(in);
        // The height test prevents a division by zero. An upper height of 60 in a casting height
        // of 150 gives a share of 0.4. This comes before the computed test, so the share is
        // available even when the calculation did not finish.
        if (read.valid && read.values[Field::CastingHeight] > 0) {
            sketch.upperShare = read.values[Field::UpperHeight] / read.values[Field::CastingHeight];
        }
    }
    // Unless the model is open and StepsDone reports 10, the sketch carries only the position and,
    // for Parting, the share; its sizes and labels keep their defaults.
    sketch.computed = Opened() && m_result.StepsDone() == 10;
    if (!sketch.computed) {
        return sketch;
    }
    // The parameter type is qualified because the member function Output hides the enum's plain
    // name inside the class.
    const auto out = [this](gating::Output o) { return this->Output(o); };
    sketch.choke = m_result.choke;
    sketch.sprueTopDiameter = m_result.sprueTopDiameter;
    sketch.sprueDiameter = m_result.sprueDiameter;
    sketch.runnerHeight = m_result.runnerHeight;
    sketch.ingateWidth = m_result.ingateWidth;
    // Labels are built from the formatted outputs, so they show the same digits as the window,
    // while the sizes above stay numeric.
    sketch.sprueText =
        "φ" + out(Output::SprueTopDiameter) + " → φ" + out(Output::SprueDiameter) + " mm";
    // With height 20, widths 18 and 22 and the Runners text "2" this reads "20 × 18〜22 mm × 2本".
    // The count is the box's own text, not a computed value.
    sketch.runnerText = out(Output::RunnerHeight) + " × " + out(Output::RunnerNarrowWidth) + "〜" +
                        out(Output::RunnerWideWidth) + " mm × " + in[Field::Runners] + "本";
    sketch.ingateText = out(Output::IngateWidth) + " × " + in[Field::IngateThickness] + " mm × " +
                        in[Field::Ingates];
    return sketch;
}

bool GatingModel::Enabled(Field box) const {
    // The answer depends on the chosen method and position, so it can change after a Select.
    // GatingFocusSuccessor uses the same test and therefore skips the boxes reported as not
    // enabled here.
    return gating::IsUsed(box, m_work.inputs.method, m_work.inputs.position);
}

void GatingModel::EditText(Field box, std::string text) {
    // Stored even before the first opening; Recompute then just leaves the outputs empty.
    m_work.inputs[box] = std::move(text);
    Recompute();
}

bool GatingModel::Select(GatingCombo combo, int position) {
    // The negative test comes first because the cast to an unsigned type is meaningful only from 0
    // upwards. A refused position changes nothing and does not recompute.
    if (position < 0 || static_cast<std::size_t>(position) >= GatingComboItems(combo).size()) {
        return false;
    }
    gating::GatingInputs& in = m_work.inputs;
    switch (combo) {
        case GatingCombo::Family:
            // Choosing the current family again also runs ApplyFamily again on the inputs.
            SetFamily(static_cast<feeder::Family>(position));
            break;
        case GatingCombo::Method:
            in.method = static_cast<gating::Method>(position);
            break;
        case GatingCombo::TimeBasis:
            in.basis = static_cast<gating::TimeBasis>(position);
            break;
        case GatingCombo::Position:
            in.position = static_cast<gating::Position>(position);
            break;
    }
    Recompute();
    return true;
}

void GatingModel::Restore(GatingWork work) {
    m_work = std::move(work);
    // The restored work holds inputs and choices but no results, so they are derived anew.
    Recompute();
}

// Changes inputs only; Open and Select both call Recompute after it.
void GatingModel::SetFamily(feeder::Family family) {
    m_work.family = family;
    gating::ApplyFamily(family, m_work.lastDensityText, m_work.inputs);
}

void GatingModel::Recompute() {
    if (!Opened()) {
        // Clearing matters when Restore brings in work that was never opened: the figures of the
        // previous work would otherwise remain visible.
        m_result = {};
        m_outputs = {};
        return;
    }
    m_result = gating::Compute(m_work.inputs);
    // Formatted right after the calculation so that the texts and the numbers describe the same
    // result, as Sketch uses both side by side.
    m_outputs = gating::FormatOutputs(m_result);
}

}  // namespace quorvel::model
