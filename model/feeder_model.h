#pragma once
// The model of the feeder check window "押湯計算": the texts of its controls and one handler per
// user event, with no toolkit, like MainModel for the main window. The Qt dialog and
// quorvel-batch move texts in and out; every rule is here or in feeder/.
//
// An opening (MainModel::OpenFeeder) refills the boxes that come from the composition and, when
// the material in force changed since the previous opening, the family with its three
// starting values; everything else keeps its text for the whole run. Every event recomputes.
// Controls are named "Feeder.Mc", "Feeder.Diameter", ... in batch scripts.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composition/composition.h"
#include "feeder/feeder.h"
#include "model/control_type.h"

namespace quorvel::model {

// clang-format off
enum class FeederControl {
    Open,
    // inputs, in the dialog's order
    Unit, Mc, Surface, Volume, CastWeight,
    Density, Family, Ratio, NeckRatio, Shrinkage,
    Type, HeightRatio, Count, Sleeve, Mef, Efficiency, Step, Deduct,
    B, GatingWeight,
    // results
    RequiredModulus, Diameter, Height, EffectiveModulus, ModulusRatio, FeederVolume,
    FeederWeight, TotalFeederWeight, FeedAvailable, FeedNeeded, Governing, NeckModulus,
    NeckSide, TimeRatio, CastingTime, FeederTime, PouredWeight, Yield, Status,
    Append,
};
// clang-format on

// "Feeder.Mc" -> Mc; no value for any other name (exact case).
std::optional<FeederControl> ParseFeederControlName(std::string_view name);
std::string FeederControlName(FeederControl control);  // "Feeder.Mc"
ControlType TypeOf(FeederControl control);
// Every control, inputs in the dialog's tab order, then the results, then the buttons.
const std::vector<FeederControl>& AllFeederControls();
// The Enter-key chain over the text boxes, top to bottom; none after the last box.
std::optional<FeederControl> FocusSuccessor(FeederControl box);

// What an opening reads from the main window.
struct FeederSource {
    const UnitTable& units;
    std::optional<double> density;  // as the weights use it
    feeder::MaterialInForce material;
};

// Everything the dialog keeps: its inputs, its choices and the family memory. A work file
// saves and restores it as a whole (FeederModel::State, SetState).
struct FeederState {
    bool opened = false;  // once opened, the outputs are computed
    feeder::FeederInputs inputs;
    // The unit list as at the latest opening: the combo's texts and what choosing a row sets.
    std::array<std::string, kUnitRows> unitTexts;
    std::array<std::string, kUnitRows> unitMc;
    std::array<std::string, kUnitRows> unitSurface;
    int unit = -1;    // the selected row; -1 before the first opening
    int family = -1;  // -1 before the first opening
    feeder::Sleeve sleeve = feeder::Sleeve::None;
    // The material in force at the most recent opening: the family follows only a change.
    std::optional<feeder::MaterialInForce> lastMaterial;
    friend bool operator==(const FeederState&, const FeederState&) = default;
};

class FeederModel {
  public:
    FeederModel();

    // The opening (MainModel::OpenFeeder passes the composition).
    void Open(const FeederSource& source);
    bool IsOpen() const { return m_state.opened; }

    // The text of any control but a button: the selected text of a combo ("" when none), "0"/"1"
    // for the check box. No value for a button.
    std::optional<std::string> Text(FeederControl control) const;
    bool Checked(FeederControl checkBox) const;
    // The items of a combo, in list order (the unit list is empty before the first opening).
    std::vector<std::string> Items(FeederControl combo) const;
    int Selected(FeederControl combo) const;  // -1 when none

    // Events; each recomputes. Before the first opening they change nothing.
    void EditText(FeederControl box, std::string text);  // typing; nothing when unchanged
    void Select(FeederControl combo, int position);      // a choice, also of the current item
    void SetChecked(FeederControl checkBox, bool checked);

    // The block "[押湯]" ... with the inputs and results, one line each, every line ending in
    // CR LF (MainModel::AppendFeederReport adds it to the report area).
    std::string ReportBlock() const;

    feeder::StatusKind StatusKind() const { return m_check.texts.statusKind; }
    // The chosen feeder for the drawing; none while no diameter is found.
    const std::optional<feeder::FeederShape>& Shape() const { return m_check.shape; }

    const FeederState& State() const { return m_state; }
    void SetState(const FeederState& state);  // recomputes

  private:
    std::string* Box(FeederControl box);
    const std::string* Box(FeederControl box) const;
    void SetFamily(feeder::Family family);
    void SetUnit(int row);
    void Recompute();

    FeederState m_state;
    feeder::FeederCheck m_check;
};

}  // namespace quorvel::model
