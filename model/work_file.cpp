// The composition file format: WorkState to JSON and back, with one reason for every file that
// cannot be opened.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "composition/text_encoding.h"
#include "model/main_model.h"
#include "model/work_file.h"

namespace quorvel::model {

namespace {

using Json = nlohmann::ordered_json;

// The index is the box number 0..4 and also the index into ShapeInputs::Text, so the order of
// these names fixes which string each key carries. PanelJson and ReadPanels both loop over this
// table, and renaming an entry makes files written with the old key fail on reading.
constexpr std::array<const char*, 5> kTextNames = {"Text1", "Text2", "Text3", "Text4", "Text5"};

// Whether the panel has the box Text1..Text5 (`box` 0..4), as the window's control arrays say.
bool HasTextBox(int panel, int box) {
    // The arithmetic needs Text1 to Text5 to be consecutive enumerators: box 2 becomes Text1 + 2,
    // which must be Text3.
    return IsControl({static_cast<Control>(static_cast<int>(Control::Text1) + box), panel});
}
// The material list holds at most 32768 entries (N is a 16-bit loop bound).
constexpr int kMaxListPosition = 32767;

// chkHan(0) sits on the tube panel, chkHan(1) on the sphere panel.
bool HasHalfShapeBox(int panel) {
    // PanelJson and ReadPanels both ask this, so the chkHan member is written for exactly the
    // panels on which it is required again.
    return panel == static_cast<int>(ShapeKind::TubeCylinder) ||
           panel == static_cast<int>(ShapeKind::Sphere);
}

// The shortest decimal text that reads back to the same single or double ("-0" for negative
// zero).
template <typename Number>
std::string ExactText(Number value) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // 32 leaves room and written.ec needs no test. to_chars ignores the locale and adds no
    // terminating zero, which is why the string is built from the two pointers.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Writes just the members that belong to this panel. ReadPanels uses the same two predicates and
// demands each member they select, so a member added here has to be added there too.
Json PanelJson(const ShapeInputs& inputs, int panel) {
    Json json = Json::object();
    for (int box = 0; box < static_cast<int>(kTextNames.size()); ++box) {
        if (HasTextBox(panel, box)) {
            json[kTextNames[box]] = inputs.Text[box];
        }
    }
    if (HasHalfShapeBox(panel)) {
        json["chkHan"] = inputs.half;
    }
    json["txtN"] = inputs.txtN;
    return json;
}

// The labels are stored as the texts on display. The four numbers are stored as strings, not JSON
// numbers, so that NumberField<float> gets back the same single: 0.1 is written "0.1", while a
// detour through a JSON double would give 0.10000000149011612.
Json ResultJson(const ResultPanel& panel, const ShapeResult& result) {
    return Json{
        {"Label4", panel.Label4},     {"Label5", panel.Label5},   {"Label1", panel.Label1},
        {"Label2", panel.Label2},     {"lblN", panel.lblN},       {"Label3", panel.Label3},
        {"Label0", panel.Label0},     {"V", ExactText(result.V)}, {"S", ExactText(result.S)},
        {"Mc", ExactText(result.Mc)}, {"F", ExactText(result.F)},
    };
}

// The feeder window's text boxes, by their names after "Feeder.".
struct FeederBox {
    const char* name;
    // A pointer to member lets one table serve both directions: FeederJson reads inputs.*text and
    // ReadFeeder assigns to it.
    std::string feeder::FeederInputs::*text;
};
// A new row is written and read without further code. It also becomes required, because TextField
// rejects a missing key, so a file whose feeder object lacks the new name no longer opens.
constexpr std::array<FeederBox, 15> kFeederBoxes = {{
    {"Mc", &feeder::FeederInputs::Mc},
    {"Surface", &feeder::FeederInputs::Surface},
    {"Volume", &feeder::FeederInputs::Volume},
    {"CastWeight", &feeder::FeederInputs::CastWeight},
    {"Density", &feeder::FeederInputs::Density},
    {"Ratio", &feeder::FeederInputs::Ratio},
    {"NeckRatio", &feeder::FeederInputs::NeckRatio},
    {"Shrinkage", &feeder::FeederInputs::Shrinkage},
    {"HeightRatio", &feeder::FeederInputs::HeightRatio},
    {"Count", &feeder::FeederInputs::Count},
    {"Mef", &feeder::FeederInputs::Mef},
    {"Efficiency", &feeder::FeederInputs::Efficiency},
    {"Step", &feeder::FeederInputs::Step},
    {"B", &feeder::FeederInputs::B},
    {"GatingWeight", &feeder::FeederInputs::GatingWeight},
}};

// There are two levels of absence: a JSON null for no material at all, and an object whose
// customDensity is null for a material without a density of its own. ReadMaterialInForce tells the
// same cases apart.
Json MaterialInForceJson(const std::optional<feeder::MaterialInForce>& material) {
    if (!material) {
        return nullptr;
    }
    Json density = nullptr;
    if (material->customDensity) {
        // This density is a double, unlike the singles in the result and the unit table, and must
        // be read back with NumberField<double> to keep its digits.
        density = ExactText(*material->customDensity);
    }
    return Json{{"custom", material->custom},
                {"position", material->position},
                {"entry", material->entry},
                {"customDensity", std::move(density)}};
}

Json FeederJson(const FeederState& state) {
    // A braced list made only of pairs that start with a string becomes a JSON object. Type and
    // Sleeve are stored as enumerator numbers, so reordering those enumerations would change the
    // meaning of files already saved.
    Json json = {
        {"opened", state.opened},
        {"Unit", state.unit},
        {"Family", state.family},
        {"Type", static_cast<int>(state.inputs.Type)},
        {"Sleeve", static_cast<int>(state.sleeve)},
        {"Deduct", state.inputs.Deduct},
    };
    for (const FeederBox& box : kFeederBoxes) {
        json[box.name] = state.inputs.*box.text;
    }
    // The state keeps the three texts of a row in separate arrays. The file joins them in one
    // object per row, with the array position as the row number.
    Json units = Json::array();
    for (int r = 0; r < kUnitRows; ++r) {
        units.push_back(Json{{"text", state.unitTexts[r]},
                             {"Mc", state.unitMc[r]},
                             {"Surface", state.unitSurface[r]}});
    }
    json["units"] = std::move(units);
    json["lastMaterial"] = MaterialInForceJson(state.lastMaterial);
    return json;
}

// A gating box's key: its batch name after "Gating.".
std::string GatingKey(gating::Field field) {
    // Cuts the length of the prefix, 7 characters, without comparing it, so the name from
    // GatingControlName must begin with "Gating.". GatingJson and ReadGating both build their keys
    // here, which keeps them equal.
    return GatingControlName(field).substr(std::string_view("Gating.").size());
}

Json GatingJson(const GatingWork& work) {
    Json json = {
        {"Family", static_cast<int>(work.family)},
        {"Method", static_cast<int>(work.inputs.method)},
        {"TimeBasis", static_cast<int>(work.inputs.basis)},
        {"Position", static_cast<int>(work.inputs.position)},
    };
    // Casting the counter visits each field only if the enumerators run from 0 to kFieldCount - 1
    // without gaps.
    for (std::size_t i = 0; i < gating::kFieldCount; ++i) {
        const auto field = static_cast<gating::Field>(i);
        json[GatingKey(field)] = work.inputs[field];
    }
    json["lastMaterial"] = MaterialInForceJson(work.lastMaterial);
    json["lastDensity"] = work.lastDensityText;
    return json;
}

// UnitVolume comes from an array beside the rows and is a number, so it goes through ExactText.
// The other members are the row's own texts and are copied unchanged.
Json UnitsJson(const UnitTable& units) {
    Json rows = Json::array();
    for (int r = 0; r < kUnitRows; ++r) {
        const UnitRow& row = units.rows[r];
        rows.push_back(Json{
            {"UnitSyurui", row.UnitSyurui},
            {"UnitSunpo", row.UnitSunpo},
            {"UnitMc", row.UnitMc},
            {"UnitWeight", row.UnitWeight},
            {"UnitVolume", ExactText(units.UnitVolume[r])},
            {"RegisteredSurface", row.RegisteredSurface},
        });
    }
    return rows;
}

// Reading. Every check throws BadFile with the reason; the path names the member for the user,
// as "units[3].UnitMc".
struct BadFile {
    // This type does not derive from std::exception. ReadWorkFile catches it alone, so an
    // exception of another type passes through to its caller.
    std::string reason;
};

// The noreturn mark lets the checks below use a value straight after a failed test without an else
// branch or a dummy return.
[[noreturn]] void Fail(std::string reason) {
    throw BadFile{std::move(reason)};
}

// An empty path stands for the top-level object: Member("", "version") gives "version", and
// Member("feeder", "Unit") gives "feeder.Unit".
std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

[[noreturn]] void FailType(const std::string& path, const char* expected) {
    Fail("項目「" + path + "」が" + expected + "ではありません。");
}

// The reference points into the parsed tree, so it must not outlive the top value held by
// ReadState. A member that is present but null counts as found; rejecting or accepting null is
// left to the caller.
const Json& Field(const Json& object, const std::string& path, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail("項目「" + Member(path, key) + "」がありません。");
    }
    return *found;
}

// Nothing is converted: a bare 5 where a text is expected is refused, while an empty string
// passes, since a text box may be empty.
std::string TextField(const Json& object, const std::string& path, std::string_view key) {
    const Json& value = Field(object, path, key);
    if (!value.is_string()) {
        FailType(Member(path, key), "文字列");
    }
    return value.get<std::string>();
}

bool FlagField(const Json& object, const std::string& path, std::string_view key) {
    const Json& value = Field(object, path, key);
    if (!value.is_boolean()) {
        FailType(Member(path, key), "真偽値（true / false）");
    }
    return value.get<bool>();
}

// A number written as a decimal text: the whole text must read as a finite single (or double),
// so "1e39" is out of range for a single rather than infinity.
template <typename Number>
Number NumberField(const Json& object, const std::string& path, std::string_view key) {
    const std::string text = TextField(object, path, key);
    Number value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars ignores the locale and accepts neither leading blanks nor a plus sign, which
    // suits the form ExactText writes.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // This test comes first so that a well-formed number of excessive size gets its own message,
    // not the one for text that is no number. The size of Number picks the word for single or
    // double precision.
    if (error == std::errc::result_out_of_range) {
        Fail("項目「" + Member(path, key) + "」の値が" +
             (sizeof(Number) == sizeof(float) ? "単精度" : "倍精度") + "の範囲を超えています。");
    }
    // Each part catches a different text: an empty one gives an error code, "1.5x" stops before
    // the end, and "inf" or "nan" parse without error but are not finite.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        Fail("項目「" + Member(path, key) + "」が数値の文字列ではありません。");
    }
    return value;
}

// nlohmann reads a whole number without a sign as unsigned, one with a minus sign as signed.
bool InRange(const Json& number, std::int64_t low, std::int64_t high) {
    if (number.is_number_unsigned()) {
        const std::uint64_t value = number.get<std::uint64_t>();
        // The upper bound is compared as unsigned first, so 9223372036854775808 is rejected before
        // the cast to a signed type could turn it negative. For this to work high must not be
        // negative, since the cast would make it a huge limit.
        return value <= static_cast<std::uint64_t>(high) && static_cast<std::int64_t>(value) >= low;
    }
    const std::int64_t value = number.get<std::int64_t>();
    return value >= low && value <= high;
}

// A whole number in [low, high].
int IntField(const Json& object, const std::string& path, std::string_view key, int low, int high) {
    const Json& value = Field(object, path, key);
    // A number with a fraction or exponent is a float to the parser, so 3.0 is refused even though
    // its value is whole. InRange depends on this test, as it handles only the two integer kinds.
    if (!value.is_number_integer()) {
        FailType(Member(path, key), "整数");
    }
    if (!InRange(value, low, high)) {
        Fail("項目「" + Member(path, key) + "」の値 " + value.dump() + " は範囲外です。");
    }
    // The bounds are ints and the value has just been checked against them, so the narrowing loses
    // nothing.
    return static_cast<int>(value.get<std::int64_t>());
}

const Json& ObjectField(const Json& object, const std::string& path, std::string_view key) {
    const Json& value = Field(object, path, key);
    if (!value.is_object()) {
        FailType(Member(path, key), "オブジェクト");
    }
    return value;
}

const Json& ListField(const Json& object, const std::string& path, std::string_view key,
                      std::size_t size) {
    const Json& value = Field(object, path, key);
    if (!value.is_array()) {
        FailType(Member(path, key), "配列");
    }
    // The count must match exactly. The callers then loop to the same constant and index without a
    // further bounds check.
    if (value.size() != size) {
        Fail("項目「" + Member(path, key) + "」の要素は " + std::to_string(size) +
             " 個のはずですが、" + std::to_string(value.size()) + " 個あります。");
    }
    return value;
}

const Json& ObjectElement(const Json& list, const std::string& path, std::size_t index) {
    // Indexing a const array past its end is undefined in nlohmann, so the list has to come from
    // ListField with a size greater than index.
    const Json& value = list[index];
    if (!value.is_object()) {
        FailType(Element(path, index), "オブジェクト");
    }
    return value;
}

// "yyyy-mm-dd", a date of the calendar.
Date DateField(const Json& object, const std::string& path, std::string_view key) {
    // A missing or non-text member fails inside TextField with its own reason; only a text that
    // ParseIsoDate refuses reaches the message below.
    const std::optional<Date> date = ParseIsoDate(TextField(object, path, key));
    if (!date) {
        Fail("項目「" + Member(path, key) + "」が年月日（yyyy-mm-dd）ではありません。");
    }
    return *date;
}

void ReadPanels(const Json& top, WorkState& state) {
    const Json& panels = ListField(top, "", "panels", kShapeCount);
    for (int panel = 0; panel < kShapeCount; ++panel) {
        const std::string path = Element("panels", panel);
        const Json& json = ObjectElement(panels, "panels", panel);
        ShapeInputs& inputs = state.inputs[panel];
        for (int box = 0; box < static_cast<int>(kTextNames.size()); ++box) {
            // A key for a box this panel lacks is not looked up, so it causes no error and the box
            // keeps its initial text. The same holds for chkHan and for unknown members.
            if (HasTextBox(panel, box)) {
                inputs.Text[box] = TextField(json, path, kTextNames[box]);
            }
        }
        if (HasHalfShapeBox(panel)) {
            inputs.half = FlagField(json, path, "chkHan");
        }
        inputs.txtN = TextField(json, path, "txtN");
    }
}

void ReadResult(const Json& top, WorkState& state) {
    // The one string is both the key looked up at the top level and the prefix of the names in
    // messages, such as "result.V".
    const std::string path = "result";
    const Json& json = ObjectField(top, "", path);
    ResultPanel& panel = state.panel;
    panel.Label4 = TextField(json, path, "Label4");
    panel.Label5 = TextField(json, path, "Label5");
    panel.Label1 = TextField(json, path, "Label1");
    panel.Label2 = TextField(json, path, "Label2");
    panel.lblN = TextField(json, path, "lblN");
    panel.Label3 = TextField(json, path, "Label3");
    panel.Label0 = TextField(json, path, "Label0");
    state.result.V = NumberField<float>(json, path, "V");
    state.result.S = NumberField<float>(json, path, "S");
    state.result.Mc = NumberField<float>(json, path, "Mc");
    state.result.F = NumberField<float>(json, path, "F");
}

void ReadUnits(const Json& top, WorkState& state) {
    const Json& rows = ListField(top, "", "units", kUnitRows);
    for (int r = 0; r < kUnitRows; ++r) {
        const std::string path = Element("units", r);
        const Json& json = ObjectElement(rows, "units", r);
        UnitRow& row = state.units.rows[r];
        row.UnitSyurui = TextField(json, path, "UnitSyurui");
        row.UnitSunpo = TextField(json, path, "UnitSunpo");
        row.UnitMc = TextField(json, path, "UnitMc");
        row.UnitWeight = TextField(json, path, "UnitWeight");
        state.units.UnitVolume[r] = NumberField<float>(json, path, "UnitVolume");
        // An absent RegisteredSurface leaves the row's initial text, while one that is present
        // must still be a string. UnitsJson writes it for each row.
        if (json.contains("RegisteredSurface")) {
            row.RegisteredSurface = TextField(json, path, "RegisteredSurface");
        }
    }
    state.units.TotalWeight = TextField(top, "", "TotalWeight");
    if (top.contains("LargestModulusUnit")) {
        // This number is accepted from 1 to kUnitRows, whereas Unit in the feeder object runs from
        // -1 to kUnitRows - 1, so the two cannot be exchanged without a shift.
        state.units.LargestModulusUnit = IntField(top, "", "LargestModulusUnit", 1, kUnitRows);
    }
}

std::optional<feeder::MaterialInForce> ReadMaterialInForce(const Json& json,
                                                           const std::string& path) {
    const Json& value = Field(json, path, "lastMaterial");
    // Null is a valid answer here and gives an empty optional, but leaving the member out fails in
    // Field above.
    if (value.is_null()) {
        return std::nullopt;
    }
    const std::string at = Member(path, "lastMaterial");
    if (!value.is_object()) {
        FailType(at, "オブジェクトか null 値");
    }
    feeder::MaterialInForce material;
    material.custom = FlagField(value, at, "custom");
    material.position = IntField(value, at, "position", -1, kMaxListPosition);
    material.entry = TextField(value, at, "entry");
    // Calling Field makes the member mandatory even when it is null. A null leaves customDensity
    // unset; otherwise the text has to be a finite double.
    if (!Field(value, at, "customDensity").is_null()) {
        material.customDensity = NumberField<double>(value, at, "customDensity");
    }
    return material;
}

// The feeder window: optional, the start-up state when the file has none.
void ReadFeeder(const Json& top, WorkState& state) {
    const auto found = top.find("feeder");
    // Only a missing key keeps the initial feeder state. Once the key exists, even as null, it
    // must be a complete object, because ObjectField and the checks after it reject anything less.
    if (found == top.end()) {
        return;
    }
    const std::string path = "feeder";
    const Json& json = ObjectField(top, "", path);
    FeederState& feeder = state.feeder;
    feeder.opened = FlagField(json, path, "opened");
    feeder.unit = IntField(json, path, "Unit", -1, kUnitRows - 1);
    for (const FeederBox& box : kFeederBoxes) {
        feeder.inputs.*box.text = TextField(json, path, box.name);
    }
    feeder.family = IntField(json, path, "Family", -1, feeder::kFamilyCount - 1);
    // IntField limits the number before the cast, so the enumeration receives a value from 0 to
    // kFeederTypeCount - 1. Sleeve below and the gating choices are handled the same way.
    feeder.inputs.Type = static_cast<feeder::FeederType>(
        IntField(json, path, "Type", 0, feeder::kFeederTypeCount - 1));
    feeder.sleeve =
        static_cast<feeder::Sleeve>(IntField(json, path, "Sleeve", 0, feeder::kSleeveCount - 1));
    feeder.inputs.Deduct = FlagField(json, path, "Deduct");
    const Json& units = ListField(json, path, "units", kUnitRows);
    for (int r = 0; r < kUnitRows; ++r) {
        // The nested path yields names such as "feeder.units[2].Mc", which keeps these rows apart
        // from the top-level "units[2]" in messages.
        const std::string at = Element(Member(path, "units"), r);
        const Json& row = ObjectElement(units, Member(path, "units"), r);
        feeder.unitTexts[r] = TextField(row, at, "text");
        feeder.unitMc[r] = TextField(row, at, "Mc");
        feeder.unitSurface[r] = TextField(row, at, "Surface");
    }
    feeder.lastMaterial = ReadMaterialInForce(json, path);
}

// The gating window: optional like the feeder window's.
void ReadGating(const Json& top, WorkState& state) {
    if (top.find("gating") == top.end()) {
        return;
    }
    const std::string path = "gating";
    const Json& json = ObjectField(top, "", path);
    GatingWork& work = state.gating;
    // Family starts at 0 here, while the feeder object also accepts -1 for its own Family.
    work.family =
        static_cast<feeder::Family>(IntField(json, path, "Family", 0, feeder::kFamilyCount - 1));
    work.inputs.method =
        static_cast<gating::Method>(IntField(json, path, "Method", 0, gating::kMethodCount - 1));
    work.inputs.basis = static_cast<gating::TimeBasis>(
        IntField(json, path, "TimeBasis", 0, gating::kTimeBasisCount - 1));
    work.inputs.position = static_cast<gating::Position>(
        IntField(json, path, "Position", 0, gating::kPositionCount - 1));
    for (std::size_t i = 0; i < gating::kFieldCount; ++i) {
        const auto field = static_cast<gating::Field>(i);
        work.inputs[field] = TextField(json, path, GatingKey(field));
    }
    work.lastMaterial = ReadMaterialInForce(json, path);
    work.lastDensityText = TextField(json, path, "lastDensity");
}

void ReadMaterial(const Json& top, WorkState& state) {
    // The member must exist, and null is how WorkFileText records that there is no material.
    // chkDen and txtUser lie beside it at the top level and are required in either case.
    const Json& material = Field(top, "", "material");
    if (material.is_null()) {
        state.material.reset();
    } else if (material.is_object()) {
        state.material = WorkMaterial{TextField(material, "material", "entry"),
                                      TextField(material, "material", "density")};
    } else {
        FailType("material", "オブジェクトか null 値");
    }
    state.chkDen = FlagField(top, "", "chkDen");
    state.txtUser = TextField(top, "", "txtUser");
}

// The first pass over the text: the JSON syntax and the nesting depth, before any value is
// built, so a file of a million brackets is turned away at the fifth.
class SyntaxCheck : public nlohmann::json_sax<Json> {
  public:
    // A callback that returns true tells the parser to go on. The scalar values are dropped,
    // because this pass only follows brackets and syntax.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // The parser calls this at the first syntax error. Returning false makes sax_parse return
    // false, and ReadState then takes the text from Reason().
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        m_reason = "JSON の書式が正しくありません（" + std::to_string(position) + " バイト目）。";
        return false;
    }

    bool TooDeep() const { return m_depth > kWorkFileMaxDepth; }
    const std::string& Reason() const { return m_reason; }

  private:
    bool Enter() {
        // The depth is raised before the comparison, so with a limit of 4 the fifth open bracket
        // fails. The layout written here needs four levels: the top object, feeder, its units
        // array and a row object. Nesting anything deeper means raising the limit as well.
        if (++m_depth > kWorkFileMaxDepth) {
            m_reason = "入れ子が深すぎます（" + std::to_string(kWorkFileMaxDepth) + " 段まで）。";
            return false;
        }
        return true;
    }
    bool Leave() {
        // Closing gives the level back, so siblings do not add up and m_depth is the number of
        // brackets open at the moment.
        --m_depth;
        return true;
    }

    int m_depth = 0;
    // Filled by the two places that return false, Enter and parse_error, so it holds a reason
    // whenever sax_parse fails.
    std::string m_reason;
};

WorkState ReadState(std::string_view bytes) {
    // The checks run from cheap to costly: size, encoding, syntax with depth, and only then the
    // tree. Each one limits what the next has to handle.
    if (bytes.size() > kWorkFileMaxBytes) {
        Fail("ファイルが大きすぎます（16 MB まで）。");
    }
    if (!IsValidUtf8(bytes)) {
        Fail("UTF-8 のテキストではありません。");
    }
    SyntaxCheck check;
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &check)) {
        Fail(check.Reason());
    }
    // This parse would report bad syntax with nlohmann's own exception, which ReadWorkFile does
    // not catch. The SyntaxCheck pass over the same bytes has to come first so that such text ends
    // as a BadFile.
    const Json top = Json::parse(bytes.begin(), bytes.end());
    // For a top value that is not an object, end() stands for "not found", so an array or a bare
    // number gets the same message as a file with a foreign format name.
    const auto format = top.is_object() ? top.find("format") : top.end();
    if (format == top.end() || !format->is_string() || *format != kWorkFormatName) {
        Fail("Quorvel の構成ファイルではありません。");
    }
    const Json& version = Field(top, "", "version");
    if (!version.is_number_integer()) {
        FailType("version", "整数");
    }
    // The lowest possible bound leaves only the upper limit in effect, so a version one above
    // kWorkFormatVersion is reported as newer. Version 0 or -3 passes here and fails the range
    // test below. Both tests precede the other members, which a newer version might lay out
    // differently.
    if (!InRange(version, std::numeric_limits<std::int64_t>::min(), kWorkFormatVersion)) {
        Fail("新しい版（" + version.dump() + "）の構成ファイルです。この Quorvel が開けるのは版 " +
             std::to_string(kWorkFormatVersion) + " までです。");
    }
    if (!InRange(version, 1, kWorkFormatVersion)) {
        Fail("項目「version」の値 " + version.dump() + " は範囲外です。");
    }
    // Starts from the default state, which is what optional members keep when absent. A failure in
    // any reader throws before the return, so a half-filled state does not get out.
    WorkState state;
    state.saved = DateField(top, "", "saved");
    ReadPanels(top, state);
    ReadResult(top, state);
    ReadUnits(top, state);
    ReadMaterial(top, state);
    state.report = TextField(top, "", "report");
    ReadFeeder(top, state);
    ReadGating(top, state);
    return state;
}

}  // namespace

std::string WorkFileText(const WorkState& state) {
    // Panels are written in index order, and ReadPanels assigns them by position, so the order is
    // part of the format.
    Json panels = Json::array();
    for (int panel = 0; panel < kShapeCount; ++panel) {
        panels.push_back(PanelJson(state.inputs[panel], panel));
    }
    Json material = nullptr;
    if (state.material) {
        material = Json{{"entry", state.material->entry}, {"density", state.material->density}};
    }
    // The members appear in the file in this order because ordered_json keeps insertion order.
    // Reading goes by key, so moving a line changes only the look of the file.
    const Json top = {
        {"format", kWorkFormatName},
        {"version", kWorkFormatVersion},
        {"saved", IsoDateText(state.saved)},
        {"panels", std::move(panels)},
        {"result", ResultJson(state.panel, state.result)},
        {"units", UnitsJson(state.units)},
        {"TotalWeight", state.units.TotalWeight},
        {"LargestModulusUnit", state.units.LargestModulusUnit},
        {"material", std::move(material)},
        {"chkDen", state.chkDen},
        {"txtUser", state.txtUser},
        {"report", state.report},
        {"feeder", FeederJson(state.feeder)},
        {"gating", GatingJson(state.gating)},
    };
    // Indents by two blanks and leaves Japanese text as UTF-8 instead of escaping it. With the
    // replace handler an invalid byte sequence becomes U+FFFD, where the default handler would
    // throw and nothing would be saved.
    return top.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<std::string> LastSessionPath(std::string_view xdgStateHome, std::string_view home) {
    constexpr std::string_view kFile = "/quorvel/last.quorvel";
    // A value that is empty or relative is passed over in favour of the home directory.
    if (xdgStateHome.starts_with('/')) {
        return std::string(xdgStateHome) + std::string(kFile);
    }
    if (home.empty()) {
        return std::nullopt;
    }
    // A home of "/home/u" gives "/home/u/.local/state/quorvel/last.quorvel". Only the name is
    // built here; no directory is created or tested.
    return std::string(home) + "/.local/state" + std::string(kFile);
}

WorkFileRead ReadWorkFile(std::string_view bytes) {
    try {
        // The result holds either a state with an empty reason or, from the handler below, no
        // state and the reason to show the user.
        return {ReadState(bytes), {}};
    } catch (const BadFile& bad) {
        return {std::nullopt, bad.reason};
    }
}

}  // namespace quorvel::model
