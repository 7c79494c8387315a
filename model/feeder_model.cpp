// FeederModel: the feeder window's state and its event handlers over the feeder core.

#include <algorithm>
#include <utility>

#include "model/feeder_model.h"
#include "numbers/numbers.h"

namespace quorvel::model {

namespace {

using feeder::FeederInputs;
using feeder::FeederOutputs;

// Keeps the feeder window's inputs as text and turns each accepted event into a fresh check of
// those texts. Open and the handlers change m_state first and then call Recompute, which replaces
// m_check as a whole, so the results belong to the current inputs. SetUnit and SetFamily only
// write inputs and leave the recomputing to their callers. Text and ReportBlock read both members
// and change neither. Until the first opening the handlers return early and the check stays at its
// default.
std::vector<std::string> AsStrings(const auto& texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

// The pointer refers into the given outputs and lives no longer than they do. Null means the
// control is not a result, which lets Text tell that case from a result whose text is empty.
const std::string* Output(const FeederOutputs& out, FeederControl control) {
    switch (control) {
        case FeederControl::RequiredModulus:
            return &out.RequiredModulus;
        case FeederControl::Diameter:
            return &out.Diameter;
        case FeederControl::Height:
            return &out.Height;
        case FeederControl::EffectiveModulus:
            return &out.EffectiveModulus;
        case FeederControl::ModulusRatio:
            return &out.ModulusRatio;
        case FeederControl::FeederVolume:
            return &out.FeederVolume;
        case FeederControl::FeederWeight:
            return &out.FeederWeight;
        case FeederControl::TotalFeederWeight:
            return &out.TotalFeederWeight;
        case FeederControl::FeedAvailable:
            return &out.FeedAvailable;
        case FeederControl::FeedNeeded:
            return &out.FeedNeeded;
        case FeederControl::Governing:
            return &out.Governing;
        case FeederControl::NeckModulus:
            return &out.NeckModulus;
        case FeederControl::NeckSide:
            return &out.NeckSide;
        case FeederControl::TimeRatio:
            return &out.TimeRatio;
        case FeederControl::CastingTime:
            return &out.CastingTime;
        case FeederControl::FeederTime:
            return &out.FeederTime;
        case FeederControl::PouredWeight:
            return &out.PouredWeight;
        case FeederControl::Yield:
            return &out.Yield;
        case FeederControl::Status:
            return &out.Status;
        default:
            return nullptr;
    }
}

// The report block: one line per input and result, " caption : text unit"; a result without a
// text (not computed, or not for this feeder type) has no line.
class BlockWriter {
  public:
    // Writes the line even when the text is empty, and puts the unit directly after the text: the
    // caption "MEF", the text "12" and the unit "%" would give " MEF : 12%".
    void Line(std::string_view caption, std::string_view text, std::string_view unit = "") {
        m_text += " ";
        m_text += caption;
        m_text += " : ";
        m_text += text;
        m_text += unit;
        m_text += "\r\n";
    }
    void Result(std::string_view caption, const std::string& text, std::string_view unit = "") {
        if (!text.empty()) {
            Line(caption, text, unit);
        }
    }
    // Moves the text out, so this must be the last call on a writer.
    std::string Take() { return std::move(m_text); }

  private:
    std::string m_text = "[押湯]\r\n";
};

}  // namespace

FeederModel::FeederModel() = default;

void FeederModel::Open(const FeederSource& source) {
    const UnitTable& units = source.units;
    double volume = 0;
    // r also indexes the state's arrays, so the table may not have more than kUnitRows rows.
    for (std::size_t r = 0; r < units.rows.size(); ++r) {
        const UnitRow& row = units.rows[r];
        // Rows are counted from 0 here but shown from 1, so r = 0 reads "Unit1".
        m_state.unitTexts[r] =
            "Unit" + std::to_string(r + 1) + " " + row.UnitSyurui + " Mc=" + row.UnitMc;
        m_state.unitMc[r] = row.UnitMc;
        m_state.unitSurface[r] = row.RegisteredSurface;
        volume += units.UnitVolume[r];  // in double, row 1 to 10
    }
    FeederInputs& in = m_state.inputs;
    // The total becomes text only after the loop, so rounding to one decimal happens once and not
    // for each row.
    in.Volume = PrintfFixed(volume, 1);
    in.CastWeight = units.TotalWeight;
    in.Density = feeder::DensityText(source.density);
    // Must be set before Recompute, which yields an empty check while the model is not open.
    m_state.opened = true;
    // LargestModulusUnit counts from 1, so 3 selects row 2; a 0 would give -1 and is clamped to
    // row 0. The call has to follow the loop, because SetUnit copies from the unit arrays filled
    // there.
    SetUnit(std::clamp(units.LargestModulusUnit - 1, 0, kUnitRows - 1));
    // With the same material the family and its three texts are left alone, so values the user
    // typed survive a reopening.
    if (!m_state.lastMaterial || *m_state.lastMaterial != source.material) {
        SetFamily(feeder::FamilyOf(source.material));
    }
    // Stored only after the comparison above; stored earlier, the material would always look
    // unchanged.
    m_state.lastMaterial = source.material;
    Recompute();
}

std::optional<std::string> FeederModel::Text(FeederControl control) const {
    switch (control) {
        case FeederControl::Open:
        case FeederControl::Append:
            return std::nullopt;
        case FeederControl::Unit:
        case FeederControl::Family:
        case FeederControl::Type:
        case FeederControl::Sleeve: {
            const std::vector<std::string> items = Items(control);
            const int selected = Selected(control);
            // The range test covers the -1 that unit and family hold before the first opening,
            // giving an empty text instead of a bad index.
            return selected >= 0 && static_cast<std::size_t>(selected) < items.size()
                       ? items[static_cast<std::size_t>(selected)]
                       : std::string();
        }
        case FeederControl::Deduct:
            return m_state.inputs.Deduct ? "1" : "0";
        default:
            break;
    }
    if (const std::string* box = Box(control)) {
        return *box;
    }
    // A result that was not computed still returns a value, the empty text; no value is left for
    // controls without text.
    if (const std::string* output = Output(m_check.texts, control)) {
        return *output;
    }
    return std::nullopt;
}

bool FeederModel::Checked(FeederControl checkBox) const {
    return checkBox == FeederControl::Deduct && m_state.inputs.Deduct;
}

std::vector<std::string> FeederModel::Items(FeederControl combo) const {
    switch (combo) {
        case FeederControl::Unit:
            // The array has kUnitRows entries even before an opening, so without this test the
            // combo would offer blank items.
            return m_state.opened ? AsStrings(m_state.unitTexts) : std::vector<std::string>();
        case FeederControl::Family:
            return AsStrings(feeder::FamilyTexts());
        case FeederControl::Type:
            return AsStrings(feeder::FeederTypeTexts());
        case FeederControl::Sleeve:
            return AsStrings(feeder::SleeveTexts());
        default:
            return {};
    }
}

int FeederModel::Selected(FeederControl combo) const {
    switch (combo) {
        case FeederControl::Unit:
            return m_state.unit;
        case FeederControl::Family:
            return m_state.family;
        // For Type and Sleeve the list position is the enumerator's value, so the item texts must
        // stay in enumerator order.
        case FeederControl::Type:
            return static_cast<int>(m_state.inputs.Type);
        case FeederControl::Sleeve:
            return static_cast<int>(m_state.sleeve);
        default:
            return -1;
    }
}

void FeederModel::EditText(FeederControl box, std::string text) {
    std::string* target = Box(box);
    // Box is null for anything but a text box. Leaving on an equal text also matters for the
    // sleeve: setting Mef to the text it already has must not turn a chosen sleeve into Custom.
    if (!m_state.opened || target == nullptr || *target == text) {
        return;
    }
    *target = std::move(text);
    // A typed sleeve value is the user's own sleeve.
    if (box == FeederControl::Mef || box == FeederControl::Efficiency) {
        m_state.sleeve = feeder::Sleeve::Custom;
    }
    Recompute();
}

void FeederModel::Select(FeederControl combo, int position) {
    // A control that is no combo has no items, so its count is 0 and every position is refused
    // here, before the casts below.
    const auto count = static_cast<int>(Items(combo).size());
    if (!m_state.opened || position < 0 || position >= count) {
        return;
    }
    switch (combo) {
        case FeederControl::Unit:
            // Choosing the current row again copies its Mc and Surface once more and so replaces
            // values typed over them.
            SetUnit(position);
            break;
        case FeederControl::Family:
            SetFamily(feeder::FamilyAt(position));
            break;
        case FeederControl::Type:
            m_state.inputs.Type = static_cast<feeder::FeederType>(position);
            break;
        case FeederControl::Sleeve:
            m_state.sleeve = static_cast<feeder::Sleeve>(position);
            // A sleeve without defaults leaves both texts as they were. The fields are written
            // directly and not through EditText, which would set the sleeve to Custom.
            if (const auto defaults = feeder::DefaultsOf(m_state.sleeve)) {
                m_state.inputs.Mef = defaults->mef;
                m_state.inputs.Efficiency = defaults->efficiency;
            }
            break;
        default:
            return;
    }
    Recompute();
}

void FeederModel::SetChecked(FeederControl checkBox, bool checked) {
    if (!m_state.opened || checkBox != FeederControl::Deduct) {
        return;
    }
    m_state.inputs.Deduct = checked;
    Recompute();
}

// Formats the stored state and check without recomputing. Inputs go through Line and are listed
// even when blank; results go through Result, which drops the empty ones.
std::string FeederModel::ReportBlock() const {
    const FeederInputs& in = m_state.inputs;
    const FeederOutputs& out = m_check.texts;
    BlockWriter w;
    // Text has a value for every combo, so value_or only unwraps the optional here.
    w.Line("対象ユニット", Text(FeederControl::Unit).value_or(""));
    w.Line("鋳物のモジュラス", in.Mc, "cm");
    w.Line("放熱面積", in.Surface, "cm2");
    w.Line("補給する体積", in.Volume, "cm3");
    w.Line("鋳物重量", in.CastWeight, "kg");
    w.Line("密度", in.Density, "g/cm3");
    w.Line("材質", Text(FeederControl::Family).value_or(""));
    w.Line("モジュラス比", in.Ratio);
    w.Line("ネック比", in.NeckRatio);
    w.Line("体積収縮率", in.Shrinkage, "%");
    w.Line("押湯の種類", Text(FeederControl::Type).value_or(""));
    w.Line("高さ/直径", in.HeightRatio);
    w.Line("押湯の数", in.Count);
    w.Line("スリーブ", Text(FeederControl::Sleeve).value_or(""));
    w.Line("MEF", in.Mef);
    w.Line("押湯効率", in.Efficiency, "%");
    w.Line("径の刻み", in.Step, "mm");
    w.Line("接触面を鋳物の放熱面から除く", in.Deduct ? "する" : "しない");
    // A blank B gets a word in place of a number, and a separate call so that no unit follows it.
    if (feeder::IsBlank(in.B)) {
        w.Line("凝固定数B", "なし");
    } else {
        w.Line("凝固定数B", in.B, "min/cm2");
    }
    w.Line("湯口系重量", in.GatingWeight, "kg");
    w.Result("必要モジュラス", out.RequiredModulus, "cm");
    w.Result("押湯径", out.Diameter, "mm");
    w.Result("押湯高さ", out.Height, "mm");
    w.Result("有効モジュラス", out.EffectiveModulus, "cm");
    w.Result("モジュラス比（押湯/鋳物）", out.ModulusRatio);
    w.Result("押湯体積", out.FeederVolume, "cm3");
    w.Result("押湯重量（1個）", out.FeederWeight, "kg");
    w.Result("押湯重量（合計）", out.TotalFeederWeight, "kg");
    w.Result("補給できる体積", out.FeedAvailable, "cm3");
    w.Result("補給に要る体積", out.FeedNeeded, "cm3");
    w.Result("径を決めた条件", out.Governing);
    w.Result("ネックのモジュラス", out.NeckModulus, "cm");
    w.Result("ネックの辺", out.NeckSide, "mm");
    w.Result("凝固時間比（押湯/鋳物）", out.TimeRatio);
    w.Result("鋳物の凝固時間", out.CastingTime, "min");
    w.Result("押湯の凝固時間", out.FeederTime, "min");
    w.Result("注湯重量", out.PouredWeight, "kg");
    w.Result("歩留まり", out.Yield, "%");
    w.Result("状態", out.Status);
    return w.Take();
}

// The check is not part of the state, so it has to be derived again. The restored lastMaterial
// also replaces the current one, and the next Open compares against it.
void FeederModel::SetState(const FeederState& state) {
    m_state = state;
    Recompute();
}

std::string* FeederModel::Box(FeederControl box) {
    // Reuses the const overload so that the mapping exists once. Casting const away is legal
    // because this overload runs only on a non-const object.
    return const_cast<std::string*>(std::as_const(*this).Box(box));
}

// Returns the place in m_state.inputs where a box keeps its text, or null for other controls. Text
// reads through it and EditText writes through it, so a new text box needs a case here to work in
// either.
const std::string* FeederModel::Box(FeederControl box) const {
    const FeederInputs& in = m_state.inputs;
    switch (box) {
        case FeederControl::Mc:
            return &in.Mc;
        case FeederControl::Surface:
            return &in.Surface;
        case FeederControl::Volume:
            return &in.Volume;
        case FeederControl::CastWeight:
            return &in.CastWeight;
        case FeederControl::Density:
            return &in.Density;
        case FeederControl::Ratio:
            return &in.Ratio;
        case FeederControl::NeckRatio:
            return &in.NeckRatio;
        case FeederControl::Shrinkage:
            return &in.Shrinkage;
        case FeederControl::HeightRatio:
            return &in.HeightRatio;
        case FeederControl::Count:
            return &in.Count;
        case FeederControl::Mef:
            return &in.Mef;
        case FeederControl::Efficiency:
            return &in.Efficiency;
        case FeederControl::Step:
            return &in.Step;
        case FeederControl::B:
            return &in.B;
        case FeederControl::GatingWeight:
            return &in.GatingWeight;
        default:
            return nullptr;
    }
}

// Overwrites the three texts whatever they held. The caller must recompute afterwards.
void FeederModel::SetFamily(feeder::Family family) {
    m_state.family = static_cast<int>(family);
    const feeder::FamilyDefaults defaults = feeder::DefaultsOf(family);
    m_state.inputs.Ratio = defaults.ratio;
    m_state.inputs.NeckRatio = defaults.neckRatio;
    m_state.inputs.Shrinkage = defaults.shrinkage;
}

// The row must lie in 0 to kUnitRows - 1, since it is used as an index unchecked; Open clamps it
// and Select tests it first.
void FeederModel::SetUnit(int row) {
    const auto r = static_cast<std::size_t>(row);
    m_state.unit = row;
    m_state.inputs.Mc = m_state.unitMc[r];
    m_state.inputs.Surface = m_state.unitSurface[r];
}

void FeederModel::Recompute() {
    // Before an opening the check is reset instead of being computed from inputs nobody has
    // filled.
    m_check = m_state.opened ? feeder::CheckFeeder(m_state.inputs) : feeder::FeederCheck{};
}

}  // namespace quorvel::model
