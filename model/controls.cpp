// The names, kinds and array indices of the main window's controls.

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

#include "model/main_model.h"

namespace quorvel::model {

namespace {

// One row of the table that the lookups in this file work from. The list does not own its
// elements, so a copy of a row still refers to the same ones.
struct ControlInfo {
    Control control;
    std::string_view name;
    ControlType type;
    std::initializer_list<int> indices;  // empty for a single control and for Text1..Text5
    int inputBox = -1;                   // Text1..Text5: 0..4, elements by kInputBoxes
};

// Which elements each control array has: a panel without such an input has no element.
const std::array<ControlInfo, 26> kControls = {{
    {Control::Text1, "Text1", ControlType::TextBox, {}, 0},
    {Control::Text2, "Text2", ControlType::TextBox, {}, 1},
    {Control::Text3, "Text3", ControlType::TextBox, {}, 2},
    {Control::Text4, "Text4", ControlType::TextBox, {}, 3},
    {Control::Text5, "Text5", ControlType::TextBox, {}, 4},
    {Control::txtN, "txtN", ControlType::TextBox, {0, 1, 2, 3, 4, 5}},
    {Control::chkHan, "chkHan", ControlType::CheckBox, {0, 1}},
    {Control::enter, "enter", ControlType::Button, {0, 1, 2, 3, 4, 5}},
    {Control::Label0, "Label0", ControlType::Label, {}},
    {Control::Label1, "Label1", ControlType::Label, {}},
    {Control::Label2, "Label2", ControlType::Label, {}},
    {Control::Label3, "Label3", ControlType::Label, {}},
    {Control::Label4, "Label4", ControlType::Label, {}},
    {Control::Label5, "Label5", ControlType::Label, {}},
    {Control::lblN, "lblN", ControlType::Label, {}},
    {Control::Unit, "Unit", ControlType::Button, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {Control::UnitSyurui, "UnitSyurui", ControlType::Label, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {Control::UnitSunpo, "UnitSunpo", ControlType::Label, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {Control::UnitMc, "UnitMc", ControlType::Label, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {Control::UnitWeight, "UnitWeight", ControlType::TextBox, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {Control::TotalWeight, "TotalWeight", ControlType::Label, {}},
    {Control::MatCombo, "MatCombo", ControlType::ComboBox, {}},
    {Control::chkDen, "chkDen", ControlType::CheckBox, {}},
    {Control::txtUser, "txtUser", ControlType::TextBox, {}},
    {Control::CLFrame3, "CLFrame3", ControlType::Button, {}},
    {Control::RichTextBox1, "RichTextBox1", ControlType::ReportArea, {}},
}};

// A linear search over the 26 rows. The pointer leads into the constant table, so callers may keep
// it; it is null for a value without a row.
const ControlInfo* FindInfo(Control control) {
    for (const ControlInfo& info : kControls) {
        if (info.control == control) {
            return &info;
        }
    }
    return nullptr;
}

// Matches the bare name exactly, upper and lower case included. An index in brackets must be cut
// off first.
const ControlInfo* FindInfo(std::string_view name) {
    for (const ControlInfo& info : kControls) {
        if (info.name == name) {
            return &info;
        }
    }
    return nullptr;
}

// Text1 to Text5 have an empty index list although they are arrays, so the list alone would class
// them as single controls.
bool IsArray(const ControlInfo& info) {
    return info.inputBox >= 0 || info.indices.size() != 0;
}

// A text box exists on a panel when its number is below that panel's count of inputs. With a count
// of 3, boxes 0 to 2 (Text1 to Text3) exist and box 3 does not.
bool HasIndex(const ControlInfo& info, int index) {
    if (info.inputBox >= 0) {
        // The range test comes first because it guards the array access behind it.
        return index >= 0 && index < kShapeCount &&
               info.inputBox < kInputBoxes[static_cast<std::size_t>(index)];
    }
    return std::find(info.indices.begin(), info.indices.end(), index) != info.indices.end();
}

// "0".."10": plain decimal digits, no sign, no blank, no leading zero.
std::optional<int> ParseIndex(std::string_view digits) {
    // Two digits are enough for the highest index, 10, and rule out overflow. "0" passes, "05"
    // does not, so each element has just one spelling.
    if (digits.empty() || digits.size() > 2 || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;  // from_chars would take "-0" as 0
        }
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The number counts from 0, so Text1 gives 0. Other controls give nothing.
std::optional<int> InputBoxNumber(Control control) {
    const ControlInfo* info = FindInfo(control);
    if (info == nullptr || info->inputBox < 0) {
        return std::nullopt;
    }
    return info->inputBox;
}

// The reverse of InputBoxNumber. The number must be 0 to 4, as it indexes the table unchecked.
Control InputBox(int number) {
    return kControls[static_cast<std::size_t>(number)].control;  // Text1..Text5 lead the table
}

// A single control is valid only with index -1, an array only with an index it has. An array
// without an index is no control.
bool IsControl(ControlId id) {
    const ControlInfo* info = FindInfo(id.control);
    if (info == nullptr) {
        return false;
    }
    return IsArray(*info) ? HasIndex(*info, id.index) : id.index == -1;
}

// Accepts "Label0" for a single control and "Unit(3)" for an array element. "Unit" alone and
// "Label0(0)" are both refused, so a name that parses always yields an id IsControl accepts.
std::optional<ControlId> ParseControlName(std::string_view name) {
    const std::size_t open = name.find('(');
    if (open == std::string_view::npos) {
        const ControlInfo* info = FindInfo(name);
        if (info == nullptr || IsArray(*info)) {
            return std::nullopt;
        }
        return ControlId{info->control, -1};
    }
    // The name holds at least the bracket found above, so back() has a character to read. This
    // check also ensures that the length computed below cannot wrap below zero.
    if (name.back() != ')') {
        return std::nullopt;
    }
    const ControlInfo* info = FindInfo(name.substr(0, open));
    // For "Unit(10)" the bracket is at 4 and the size is 8, so 8 − 4 − 2 = 2 characters are taken
    // from position 5. "Unit()" gives an empty text, which ParseIndex refuses.
    const std::optional<int> index = ParseIndex(name.substr(open + 1, name.size() - open - 2));
    if (info == nullptr || !index || !HasIndex(*info, *index)) {
        return std::nullopt;
    }
    return ControlId{info->control, *index};
}

// The reverse of ParseControlName; an id that names no control gives an empty string.
std::string ControlName(ControlId id) {
    if (!IsControl(id)) {
        return {};
    }
    // The lookup cannot return null here, because IsControl has already found the row.
    std::string name(FindInfo(id.control)->name);
    if (id.index >= 0) {
        name += "(" + std::to_string(id.index) + ")";
    }
    return name;
}

// Looks at the control only and ignores the index, so it does not show that the element exists.
// Check with IsControl first, since an unknown control is reported as a Label.
ControlType TypeOf(ControlId id) {
    const ControlInfo* info = FindInfo(id.control);
    return info != nullptr ? info->type : ControlType::Label;
}

// Built on the first call and shared afterwards, so the reference stays valid.
const std::vector<ControlId>& AllControls() {
    static const std::vector<ControlId> all = [] {
        std::vector<ControlId> ids;
        // The shape panels in index order, each input by input, then its calculate button.
        for (int panel = 0; panel < kShapeCount; ++panel) {
            for (Control c :
                 {Control::Text1, Control::Text2, Control::Text3, Control::Text4, Control::Text5}) {
                // Drops the text boxes a panel does not have.
                if (IsControl({c, panel})) {
                    ids.push_back({c, panel});
                }
            }
            // This array has two elements, 0 on panel 1 and 1 on panel 3, so its index is not the
            // panel number.
            if (panel == 1 || panel == 3) {
                ids.push_back({Control::chkHan, panel == 1 ? 0 : 1});
            }
            // Added without a check, so the table must list an index for each panel in these two
            // rows.
            ids.push_back({Control::txtN, panel});
            ids.push_back({Control::enter, panel});
        }
        // The result panel, top to bottom.
        for (Control c : {Control::Label4, Control::Label5, Control::Label1, Control::Label2,
                          Control::lblN, Control::Label3, Control::Label0}) {
            ids.push_back({c, -1});
        }
        // The unit frame, row by row, then the controls below the rows.
        for (int row = 0; row < kUnitRows; ++row) {
            // These are not checked either: the five index lists must cover all unit rows.
            for (Control c : {Control::Unit, Control::UnitSyurui, Control::UnitSunpo,
                              Control::UnitMc, Control::UnitWeight}) {
                ids.push_back({c, row});
            }
        }
        // This button stands apart from the rows. Unit has indices 0 to 10, the other row controls
        // 0 to 9.
        ids.push_back({Control::Unit, kReTotal});
        for (Control c : {Control::TotalWeight, Control::CLFrame3, Control::MatCombo,
                          Control::chkDen, Control::txtUser, Control::RichTextBox1}) {
            ids.push_back({c, -1});
        }
        return ids;
    }();
    return all;
}

}  // namespace quorvel::model
