#pragma once
// The window model: the texts of every control of the main window and one handler per user
// event, with no toolkit. MainForm (Qt) and quorvel-batch are two front ends over it: they move
// texts in and out and show what a handler asks for (a message box), and hold no rule of their
// own. Controls are named as on the window ("Text1(0)", "UnitWeight(3)", "MatCombo").

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composition/composition.h"
#include "model/control_type.h"
#include "model/feeder_model.h"
#include "model/gating_model.h"
#include "model/version.h"
#include "model/work_file.h"
#include "shapes/shape_result.h"

namespace quorvel::model {

// The control arrays and single controls of the main window that hold a text or take an event.
// clang-format off
enum class Control {
    Text1, Text2, Text3, Text4, Text5, txtN, chkHan, enter,          // shape panels
    Label0, Label1, Label2, Label3, Label4, Label5, lblN,            // result panel
    Unit, UnitSyurui, UnitSunpo, UnitMc, UnitWeight, TotalWeight,    // unit table
    MatCombo, chkDen, txtUser, CLFrame3, RichTextBox1,
};
// clang-format on

struct ControlId {
    Control control;
    int index = -1;  // the array index; -1 for a single control
    friend bool operator==(const ControlId&, const ControlId&) = default;
};

// "Text1(0)" -> {Text1, 0}; "MatCombo" -> {MatCombo, -1}. No value for a name that is not a
// control of the window (exact case, no blanks, an index that exists on that array).
std::optional<ControlId> ParseControlName(std::string_view name);
// True for a control of the window: a single control without index, an array element with an
// index that exists on that array (Text4 has no element 1).
bool IsControl(ControlId id);
std::string ControlName(ControlId id);  // "" for an id that is not a control of the window
ControlType TypeOf(ControlId id);       // Label for an id that is not a control of the window
// Every control of the window, panel by panel, in a fixed order.
const std::vector<ControlId>& AllControls();
// Text1..Text5: the input box's place in its panel, 0..4 (ShapeInputs::Text, kInputBoxes); no
// value for any other control.
std::optional<int> InputBoxNumber(Control control);
// Text1..Text5 for a place 0..4.
Control InputBox(int number);

// Keyboard rules of the input boxes.
std::optional<ControlId> FocusSuccessor(ControlId box);  // the Enter-key chain; none: no handling
bool SelectsAllOnFocus(ControlId box);                   // Text1..Text5, txtN, UnitWeight

// Program texts of the start-up and the version window.
// "Quorvel（簡易版） Ver.1.2"
std::string WindowCaption();
// The version window: its caption "Quorvel（簡易版）のﾊﾞｰｼﾞｮﾝ情報" and its title line
// "Quorvel（簡易版） Ver.1.2.0".
std::string VersionCaption();
std::string VersionTitle();
// "1.2.0": major.minor.revision, as the package and --version give it.
std::string VersionText();
// What `quorvel` prints for --version or --help (-h) among its arguments, before any display is
// opened; no value when the window is to start (every other argument is the toolkit's).
std::optional<std::string> WindowCommandLineOutput(const std::vector<std::string_view>& args);
// The one line `quorvel` writes when there is no graphical session to show the window in.
std::string NoDisplayMessage();
// "OS:" + "Windows 95/98" (1) | "Windows NT/2000/XP" (2) | "不明" (any other value)
std::string PlatformLabel(int platformId);
// The calculator program on Windows: windir + "\Calc.exe" for platform 0 or 1, windir +
// "\System32\Calc.exe" for 2, "" for any other platform.
std::string WindowsCalculatorPath(int platformId, std::string_view windir);

// What a handler asks the front end to show.
struct Reaction {
    // A validation message box (OK only, caption kApplicationTitle).
    std::optional<std::string> message;
};

// How opening a composition file ended: not opened, with the message naming the file and the
// reason; or opened, with the message that names a missing material, if any.
struct OpenedWork {
    bool opened = false;
    Reaction reaction;
};

class MainModel {
  public:
    using Clock = std::function<Date()>;
    explicit MainModel(Clock today);

    // Start-up step 4: LoadMaterials, then the selection of position 0 (the first re-total) when
    // the list is not empty.
    void LoadMaterials(const ProfileFile& profile);

    // The current text of any control that holds one: text boxes, labels, MatCombo (the selected
    // entry, empty when none), check boxes ("0"/"1"), the report area (CR LF). No value for a
    // button or an id that is not a control of the window.
    std::optional<std::string> Text(ControlId id) const;
    bool Checked(ControlId checkBox) const;
    int SelectedMaterial() const;  // -1 when none
    const std::vector<std::string>& Materials() const;
    const std::string& ReportText() const;  // CR LF line ends
    // Counts the runs that rewrote the report area, so a front end knows when to reload it.
    std::uint64_t ReportRevision() const;

    // Events.
    // The change event of an input box; nothing happens when the text is unchanged or `textBox`
    // is not an input box.
    Reaction EditText(ControlId textBox, std::string text);
    Reaction SetChecked(ControlId checkBox, bool checked);  // a click that changes the state
    Reaction SelectMaterial(int position);  // a choice in MatCombo (also of the selected entry)
    Reaction Click(ControlId button);       // enter(i), Unit(r), CLFrame3
    // The user typed into the report area; lone LF or CR line ends are stored as CR LF. Not a run:
    // ReportRevision stays.
    void EditReport(std::string textCrLf);

    // The save command after its dialog: writes the report area to `path`. No value on success,
    // else the warning to show (names the file and the reason).
    std::optional<std::string> SaveReport(const std::string& path) const;
    std::string DefaultSaveName() const;  // "Data_" + yymmdd of today

    // The unit table as CSV (UTF-8 with BOM, CR LF) and its export to `path`.
    std::string UnitTableCsv() const;
    std::optional<std::string> SaveCsv(const std::string& path) const;

    // What the tool windows read from the composition: the density the weights use, and the
    // material in force for their family rule.
    std::optional<double> WeighingDensity() const;
    feeder::MaterialInForce MaterialInForce() const;

    // The feeder check window "押湯計算". Its state lives here for the whole run, whether or not
    // its dialog exists.
    FeederModel& Feeder() { return m_feeder; }
    const FeederModel& Feeder() const { return m_feeder; }
    // Opening the window: refills it from the composition.
    void OpenFeeder();
    // "構成レポートに追記": the feeder block goes to the end of the report area, on a line of its
    // own, as a user edit of the area (ReportRevision stays).
    void AppendFeederReport();

    // The gating window "湯口方案", kept here for the whole run like the feeder window.
    GatingModel& Gating() { return m_gating; }
    const GatingModel& Gating() const { return m_gating; }
    // Opening the window: the casting weight, the feeder weight as the feeder window last
    // computed it, and the material in force for its family rule.
    void OpenGating();
    // "構成レポートに追記" of the gating window, like the feeder window's.
    void AppendGatingReport();

    // Composition files. The whole state, saved today.
    WorkState CaptureWork() const;
    // Writes the composition file to `path`; the warning to show when it could not be written.
    std::optional<std::string> SaveWork(const std::string& path) const;
    // Puts every control text and stored number back as captured, without running anything:
    // the next action gives what it would have given in the saved session. The material is the
    // first list entry with the saved entry's text; when the list has none, the selection and the
    // rows' weights stay and the message names the missing material.
    Reaction RestoreWork(const WorkState& state);
    // Reads the composition file at `path` and restores it; a file that cannot be opened
    // changes nothing.
    OpenedWork OpenWork(const std::string& path);
    // The state written on every close: the folders are made as needed (private to the user).
    std::optional<std::string> SaveLastSession(const std::string& path) const;

  private:
    // A tool window's block at the end of the report area, on a line of its own; a user edit.
    void AppendToReport(const std::string& block);
    // A saved material in force moved to where its entry stands in this list.
    void RelocateMaterial(std::optional<feeder::MaterialInForce>& material) const;

    // UpdateUnitTable(index) with the date of today; replaces the report and counts the run.
    void RunUnitTable(int index);
    Date Today() const;
    // Writes `bytes` to `path` through the atomic writer; the warning names the file.
    static std::optional<std::string> SaveFile(const std::string& path, std::string_view bytes);
    static std::optional<std::string> SaveWarning(const std::string& path,
                                                  const std::optional<std::string>& reason);
    // The text of an input box (Text1..Text5, txtN, UnitWeight, txtUser); null for any other.
    const std::string* TextBoxText(ControlId box) const;
    std::string* TextBoxText(ControlId box);

    Clock m_today;
    ShapeResult m_result;
    ResultPanel m_panel;
    std::array<ShapeInputs, kShapeCount> m_inputs;
    MaterialTable m_materials;
    UnitTable m_units;
    DensityChoice m_density;
    std::string m_report;
    std::uint64_t m_reportRevision = 0;
    FeederModel m_feeder;
    GatingModel m_gating;
};

}  // namespace quorvel::model
