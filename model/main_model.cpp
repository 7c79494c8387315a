// MainModel: the window's state and its event handlers over the calculation core and the unit
// composition. Every rule lives below this layer; here an event is routed to its routine.

#include <algorithm>
#include <utility>

#include "model/main_model.h"
#include "platform/platform.h"

namespace quorvel::model {

namespace {

// Holds the main window's state and turns each user event into a change of it. Density changes,
// material choices and Unit clicks go through RunUnitTable, which replaces the report and raises
// its revision; typed edits and blocks from the tool windows change the report without raising it.
// The tool windows are handed the composition's data when they are opened. Composition files
// capture and restore the state as a whole, and the material list has to be loaded before a
// restore, because the saved material is looked up in it.
std::string FlagText(bool checked) {
    return checked ? "1" : "0";
}

// The input panel a shape box or half-shape box belongs to: chkHan(0) is the tube panel's,
// chkHan(1) the sphere panel's.
int HalfShapePanel(int chkHanIndex) {
    // Any index other than 0 gives the sphere panel, so callers check the id with IsControl first.
    return chkHanIndex == 0 ? static_cast<int>(ShapeKind::TubeCylinder)
                            : static_cast<int>(ShapeKind::Sphere);
}

// Any lone LF or lone CR becomes CR LF, so the report area always holds CR LF line ends.
std::string ToCrLf(std::string_view text) {
    std::string out;
    // The extra sixteenth leaves room for added characters: 1600 bytes reserve 1700, enough for
    // 100 lone line ends. More of them only cost a reallocation.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // The LF of a CR LF pair is skipped here; otherwise the next pass would write a second
            // line end. Text that already has CR LF therefore comes out unchanged, while LF
            // followed by CR counts as two line ends.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

MainModel::MainModel(Clock today) : m_today(std::move(today)) {}

void MainModel::LoadMaterials(const ProfileFile& profile) {
    // The qualification is needed: inside the class the plain name finds this member function, not
    // the free one.
    m_materials = ::quorvel::LoadMaterials(profile);
    m_density.selected = -1;  // a position of the old list may be past the end of the new one
    // With an empty list no run happens, so the rows and the report stay as they were and nothing
    // is selected.
    if (!m_materials.entries.empty()) {
        SelectMaterial(0);
    }
}

std::optional<std::string> MainModel::Text(ControlId id) const {
    if (!IsControl(id)) {
        return std::nullopt;
    }
    switch (id.control) {
        case Control::chkHan:
        case Control::chkDen:
            return FlagText(Checked(id));
        case Control::Label0:
            return m_panel.Label0;
        case Control::Label1:
            return m_panel.Label1;
        case Control::Label2:
            return m_panel.Label2;
        case Control::Label3:
            return m_panel.Label3;
        case Control::Label4:
            return m_panel.Label4;
        case Control::Label5:
            return m_panel.Label5;
        case Control::lblN:
            return m_panel.lblN;
        case Control::UnitSyurui:
            return m_units.rows[id.index].UnitSyurui;
        case Control::UnitSunpo:
            return m_units.rows[id.index].UnitSunpo;
        case Control::UnitMc:
            return m_units.rows[id.index].UnitMc;
        case Control::TotalWeight:
            return m_units.TotalWeight;
        case Control::MatCombo:
            // No selection gives an empty text, which differs from the missing value a button
            // gives. The check also keeps -1 from being used as an index.
            return m_density.selected >= 0 ? m_materials.entries[m_density.selected]
                                           : std::string();
        case Control::RichTextBox1:
            return m_report;
        case Control::enter:
        case Control::Unit:
        case Control::CLFrame3:
            return std::nullopt;
        default: {
            const std::string* text = TextBoxText(id);
            return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
        }
    }
}

std::string* MainModel::TextBoxText(ControlId box) {
    // as_const picks the const overload, which holds the lookup; without it this function would
    // call itself forever. Casting const away is valid because the object is not const here.
    return const_cast<std::string*>(std::as_const(*this).TextBoxText(box));
}

const std::string* MainModel::TextBoxText(ControlId box) const {
    if (!IsControl(box)) {
        return nullptr;
    }
    if (const std::optional<int> number = InputBoxNumber(box.control)) {
        // The array index picks the panel and the number picks the box within it.
        return &m_inputs[box.index].Text[*number];
    }
    switch (box.control) {
        case Control::txtN:
            return &m_inputs[box.index].txtN;
        case Control::UnitWeight:
            return &m_units.rows[box.index].UnitWeight;
        case Control::txtUser:
            return &m_density.txtUser;
        default:
            return nullptr;
    }
}

bool MainModel::Checked(ControlId checkBox) const {
    if (!IsControl(checkBox)) {
        return false;
    }
    if (checkBox.control == Control::chkHan) {
        // The check box index is 0 or 1 and is not a panel number, so it has to be translated
        // before it indexes m_inputs.
        return m_inputs[HalfShapePanel(checkBox.index)].half;
    }
    return checkBox.control == Control::chkDen && m_density.chkDen;
}

int MainModel::SelectedMaterial() const {
    return m_density.selected;
}

const std::vector<std::string>& MainModel::Materials() const {
    return m_materials.entries;
}

const std::string& MainModel::ReportText() const {
    return m_report;
}

std::uint64_t MainModel::ReportRevision() const {
    return m_reportRevision;
}

Reaction MainModel::EditText(ControlId textBox, std::string text) {
    std::string* target = TextBoxText(textBox);
    // Leaving early on an unchanged text also avoids a run, which would replace the report along
    // with anything the user typed into it.
    if (target == nullptr || *target == text) {
        return {};
    }
    *target = std::move(text);
    // A typed weight only waits for the next run; the custom density re-totals while in use.
    if (textBox.control == Control::txtUser && m_density.chkDen) {
        RunUnitTable(kReTotal);
    }
    return {};
}

Reaction MainModel::SetChecked(ControlId checkBox, bool checked) {
    if (!IsControl(checkBox)) {
        return {};
    }
    if (checkBox.control == Control::chkHan) {
        // Nothing is recalculated here; the flag is among the inputs the panel's next calculation
        // receives.
        m_inputs[HalfShapePanel(checkBox.index)].half = checked;
    } else if (checkBox.control == Control::chkDen && m_density.chkDen != checked) {
        // The new state must be stored before the run, which reads the density choice from
        // m_density.
        m_density.chkDen = checked;
        RunUnitTable(kReTotal);
    }
    return {};
}

Reaction MainModel::SelectMaterial(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= m_materials.entries.size()) {
        return {};
    }
    m_density.selected = position;
    RunUnitTable(kReTotal);
    return {};
}

Reaction MainModel::Click(ControlId button) {
    if (!IsControl(button)) {
        return {};
    }
    switch (button.control) {
        case Control::enter: {
            // The button index is cast straight to the shape kind, so the order of the enter array
            // and of m_inputs must follow the values of ShapeKind. The unit table is not run; the
            // outcome waits in m_panel until a Unit click passes it on.
            const CalculateOutcome outcome = CalculateShape(
                static_cast<ShapeKind>(button.index), m_inputs[button.index], m_result, m_panel);
            if (outcome.kind == CalculateOutcome::Kind::Message) {
                return {outcome.message};
            }
            return {};
        }
        case Control::Unit:
            // The button's index goes through unchanged as the row, where the density handlers
            // pass kReTotal instead.
            RunUnitTable(button.index);
            return {};
        case Control::CLFrame3:
            ClearComposition(m_units, m_panel, m_inputs);  // no re-total: the report stays
            return {};
        default:
            return {};
    }
}

void MainModel::EditReport(std::string textCrLf) {
    m_report = ToCrLf(textCrLf);
}

std::optional<std::string> MainModel::SaveFile(const std::string& path, std::string_view bytes) {
    return SaveWarning(path, WriteFileReplacing(path, bytes));
}

std::optional<std::string> MainModel::SaveWarning(const std::string& path,
                                                  const std::optional<std::string>& reason) {
    // No reason means success, so callers can pass on the outcome of a file operation directly.
    if (!reason) {
        return std::nullopt;
    }
    return "「" + path + "」を保存できませんでした。\n" + *reason;
}

std::optional<std::string> MainModel::SaveReport(const std::string& path) const {
    return SaveFile(path, m_report);
}

std::string MainModel::UnitTableCsv() const {
    return ::quorvel::UnitTableCsv(m_units, MaterialLabelOf(m_density, m_materials));
}

std::optional<std::string> MainModel::SaveCsv(const std::string& path) const {
    return SaveFile(path, UnitTableCsv());
}

std::optional<std::string> MainModel::SaveWork(const std::string& path) const {
    return SaveFile(path, WorkFileText(CaptureWork()));
}

std::string MainModel::DefaultSaveName() const {
    return DefaultReportFileName(Today());
}

std::optional<double> MainModel::WeighingDensity() const {
    return ::quorvel::WeighingDensity(m_density, m_materials);
}

feeder::MaterialInForce MainModel::MaterialInForce() const {
    feeder::MaterialInForce material;
    if (m_density.chkDen) {
        material.custom = true;
        // The density may have no value. Position and entry keep their defaults, since a custom
        // density belongs to no list entry.
        material.customDensity = WeighingDensity();
        return material;
    }
    material.position = m_density.selected;
    if (m_density.selected >= 0 &&
        static_cast<std::size_t>(m_density.selected) < m_materials.entries.size()) {
        material.entry = m_materials.entries[static_cast<std::size_t>(m_density.selected)];
    }
    return material;
}

void MainModel::OpenFeeder() {
    m_feeder.Open({m_units, WeighingDensity(), MaterialInForce()});
}

void MainModel::AppendFeederReport() {
    AppendToReport(m_feeder.ReportBlock());
}

void MainModel::OpenGating() {
    GatingOpening opening;
    opening.castWeight = m_units.TotalWeight;
    // The feeder model is not run here: its label is read as it stands, and a missing value
    // becomes an empty text.
    opening.feederWeight = m_feeder.Text(FeederControl::TotalFeederWeight).value_or("");
    opening.material = MaterialInForce();
    opening.densityText = feeder::DensityText(WeighingDensity());
    m_gating.Open(opening);
}

void MainModel::AppendGatingReport() {
    AppendToReport(m_gating.ReportBlock());
}

void MainModel::RelocateMaterial(std::optional<feeder::MaterialInForce>& material) const {
    if (!material || material->custom || material->position < 0) {
        return;
    }
    const auto& entries = m_materials.entries;
    // This is the same first-match search RestoreWork uses for the selection, so both arrive at
    // the same position for the same entry. An entry saved at position 2 that now stands at 5 gets
    // 5; one that is not found keeps its saved position.
    const auto found = std::find(entries.begin(), entries.end(), material->entry);
    if (found != entries.end()) {
        material->position = static_cast<int>(found - entries.begin());
    }
}

void MainModel::AppendToReport(const std::string& block) {
    std::string report = m_report;
    // A line end is added only when the report has text and does not already end with one: "abc"
    // becomes "abc", CR LF, block, while an empty report starts directly with the block.
    if (!report.empty() && !report.ends_with("\r\n")) {
        report += "\r\n";
    }
    EditReport(report + block);
}

WorkState MainModel::CaptureWork() const {
    WorkState state;
    state.saved = Today();
    state.inputs = m_inputs;
    state.panel = m_panel;
    state.result.V = m_result.V;
    state.result.S = m_result.S;
    state.result.Mc = m_result.Mc;
    state.result.F = m_result.F;
    state.units = m_units;
    if (m_density.selected >= 0) {
        const std::string& entry = m_materials.entries[m_density.selected];
        // The entry's text is saved rather than its position, because the list may be ordered
        // differently when the file is opened.
        state.material = WorkMaterial{entry, DensityTextOf(entry)};
    }
    state.chkDen = m_density.chkDen;
    state.txtUser = m_density.txtUser;
    state.report = m_report;
    state.feeder = m_feeder.State();
    state.gating = m_gating.Work();
    return state;
}

Reaction MainModel::RestoreWork(const WorkState& state) {
    Reaction reaction;
    m_inputs = state.inputs;
    m_panel = state.panel;
    // Resetting first makes any field not copied below start from its default instead of keeping a
    // value from the current session.
    m_result = ShapeResult{};
    m_result.V = state.result.V;
    m_result.S = state.result.S;
    m_result.Mc = state.result.Mc;
    m_result.F = state.result.F;
    m_units = state.units;
    if (!state.material) {
        m_density.selected = -1;
    } else {
        const auto& entries = m_materials.entries;
        const auto found = std::find(entries.begin(), entries.end(), state.material->entry);
        if (found != entries.end()) {
            // The position is set directly. SelectMaterial would run the unit table and overwrite
            // the weights and report being restored.
            m_density.selected = static_cast<int>(found - entries.begin());
        } else {
            reaction.message = "材質「" + state.material->entry +
                               "」は Quorvel.INI にありません。各行の重量は保存時のままです。";
        }
    }
    m_density.chkDen = state.chkDen;
    m_density.txtUser = state.txtUser;
    // Text from a file may hold other line ends, and the code that appends blocks relies on CR LF.
    m_report = ToCrLf(state.report);
    ++m_reportRevision;  // the front end reloads the report area
    // The tool windows remember the material of their latest opening by list position too; that
    // position is where the entry of that name stands in this list.
    FeederState feeder = state.feeder;
    // The state is const, so copies are adjusted. This must come before SetState and Restore,
    // which take the states over.
    RelocateMaterial(feeder.lastMaterial);
    m_feeder.SetState(feeder);
    GatingWork gating = state.gating;
    RelocateMaterial(gating.lastMaterial);
    m_gating.Restore(std::move(gating));
    return reaction;
}

OpenedWork MainModel::OpenWork(const std::string& path) {
    // Asking for one byte beyond the limit lets a file that is too long be told from one of
    // exactly the limit.
    const FileBytes file = ReadFileUpTo(path, kWorkFileMaxBytes + 1);
    // A failed read leaves the result without a state, so the single check below covers both an
    // unreadable file and unusable content. Up to that point nothing in the model has changed.
    const WorkFileRead read = file.bytes ? ReadWorkFile(*file.bytes) : WorkFileRead{};
    if (!read.state) {
        const std::string& reason = file.bytes ? read.reason : file.reason;
        return {false, {"構成ファイルを開けません：" + path + "\n" + reason}};
    }
    return {true, RestoreWork(*read.state)};
}

std::optional<std::string> MainModel::SaveLastSession(const std::string& path) const {
    const std::size_t slash = path.rfind('/');
    // For "/a/b/last" the folder "/a/b" is made. A path without a slash, or with its only slash at
    // the start, needs no folder.
    if (slash != std::string::npos && slash > 0) {
        if (const std::optional<std::string> reason = CreateFolders(path.substr(0, slash))) {
            return SaveWarning(path, reason);
        }
    }
    return SaveWork(path);
}

Date MainModel::Today() const {
    // Calling an empty std::function would throw, so a model built without a clock gets a default
    // date.
    return m_today ? m_today() : Date{};
}

void MainModel::RunUnitTable(int index) {
    // The current report is not passed in, so typed edits and appended blocks do not survive a
    // run.
    m_report = UpdateUnitTable(index, m_panel, m_density, m_materials, m_units, Today());
    ++m_reportRevision;
}

}  // namespace quorvel::model
