#pragma once
// The gating window's model (湯口方案): the texts of its boxes, combos and labels, and one
// handler per user event, with no toolkit. The Qt dialog and quorvel-batch move texts in and out.
//
// Every opening refills the casting and feeder weights from the rest of the program and, on the
// first opening or when the material in force changed since the most recent one, sets the family
// from the feeder window's rule (the family sets the melt density, discharge coefficient, method,
// coefficient K and the gating ratio). Every other box keeps its text for the whole run. Every
// change recomputes; the outputs stay empty until the first opening.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "feeder/feeder.h"
#include "gating/gating.h"
#include "model/control_type.h"

namespace quorvel::model {

// What an opening reads from the rest of the program.
struct GatingOpening {
    std::string castWeight;    // the TotalWeight text
    std::string feederWeight;  // Feeder.TotalFeederWeight as last computed; "" when none
    feeder::MaterialInForce material;
    std::string densityText;  // the feeder window's Feeder.Density text for this material
};

enum class GatingCombo { Family, Method, TimeBasis, Position };
enum class GatingButton { Open, Append };
// A control of the window: an input box, a combo, an output label or a button.
using GatingControl = std::variant<gating::Field, GatingCombo, gating::Output, GatingButton>;

// "Gating.CastWeight" and so on; no value for a name that is not a control of the window.
std::optional<GatingControl> ParseGatingName(std::string_view name);
std::string GatingControlName(const GatingControl& control);
// Every control: Open, the family, the boxes and combos in the dialog's tab order, the results,
// Append.
const std::vector<GatingControl>& AllGatingControls();
// A box is a TextBox, a combo a ComboBox, an output a Label, Open and Append are buttons.
ControlType TypeOf(const GatingControl& control);

// The Enter-key chain: the next box below that the method and gate position use; none after
// the last.
std::optional<gating::Field> GatingFocusSuccessor(gating::Field box, gating::Method method,
                                                  gating::Position position);

// The items of a combo, by position.
std::vector<std::string_view> GatingComboItems(GatingCombo combo);

// Everything the window keeps for the run: the boxes, the combos and the family memory.
struct GatingWork {
    gating::GatingInputs inputs = gating::StartupInputs();
    feeder::Family family = feeder::Family::Steel;
    std::optional<feeder::MaterialInForce> lastMaterial;  // none before the first opening
    std::string lastDensityText;  // その他's melt density, from the most recent opening
    friend bool operator==(const GatingWork&, const GatingWork&) = default;
};

// What the drawing shows: the gate position and, once every step ran, the sizes, the choke and
// the size texts as the labels show them.
struct GatingSketch {
    gating::Position position = gating::Position::Parting;
    bool computed = false;  // the sizes and texts below hold
    gating::Choke choke = gating::Choke::Ingate;
    double sprueTopDiameter = 0, sprueDiameter = 0, runnerHeight = 0, ingateWidth = 0;
    std::string sprueText, runnerText, ingateText;  // "φ27.6 → φ27.6 mm" and so on
    double upperShare = 0.5;  // 見切り: the share of the casting height above the ingate
};

class GatingModel {
  public:
    // `click Gating.Open`: refills, applies the family rule and recomputes.
    void Open(const GatingOpening& opening);
    bool Opened() const { return m_work.lastMaterial.has_value(); }

    // The text of any control: a box's text, a combo's selected item, a label; "" for a button
    // and for the family before the first opening.
    std::string Text(const GatingControl& control) const;
    const std::string& Output(gating::Output output) const;
    int Position(GatingCombo combo) const;
    bool Enabled(gating::Field box) const;  // the method and gate position use the box
    // Error (red), warning (dark orange) or none; none before the first opening.
    feeder::StatusKind StatusKind() const;
    // The numbers behind the labels; StepsDone() tells which hold.
    const gating::GatingResult& Result() const { return m_result; }
    GatingSketch Sketch() const;

    // Typing into a box; a disabled box takes the text too and keeps it.
    void EditText(gating::Field box, std::string text);
    // A choice in a combo, also of the selected item; false (nothing changes) for a position
    // outside the list.
    bool Select(GatingCombo combo, int position);

    // The block `click Gating.Append` adds to the report area: "[湯口方案]" and one line per
    // input group and result, CR LF after every line.
    std::string ReportBlock() const;

    const GatingWork& Work() const { return m_work; }
    // Puts a saved state back and recomputes when it had been opened.
    void Restore(GatingWork work);

  private:
    void SetFamily(feeder::Family family);
    void Recompute();

    GatingWork m_work;
    gating::GatingResult m_result;
    gating::OutputTexts m_outputs;
};

}  // namespace quorvel::model
