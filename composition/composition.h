#pragma once
// Unit composition: a casting as up to ten registered units.
//
// LoadMaterials reads the material list from the settings file (Windows profile format, read
// once at start-up, its bytes handed in by platform/). UpdateUnitTable registers the result panel's
// *texts* into a unit row or re-totals all rows, weighs each row with the density in force, sums
// the weight texts, finds the unit with the largest modulus and builds the composition report.
// Clear empties the unit table, the result panel and every shape input.
//
// Like the calculation core, every step that fails leaves its target as it was; nothing here
// shows a message, reads a clock or a file or touches a global: the caller owns the state, the
// bytes and the date.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shapes/shape_result.h"

namespace quorvel {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// A file in the Windows profile format, parsed once. Section and key names compare without
// regard to case; blanks around a value and matching quotes around it are dropped. The file is
// UTF-8 when its bytes are valid UTF-8 or it starts with a UTF-8 byte order mark (invalid bytes
// then read as U+FFFD), otherwise code page 932, turned into UTF-8 by the converter handed in
// (platform/'s Cp932Decoder; ProfileFileFromBytes and LoadProfileFile hand it).
class ProfileFile {
  public:
    using Cp932ToUtf8 = std::function<std::string(std::string_view cp932)>;

    ProfileFile() = default;
    static ProfileFile FromBytes(std::string_view bytes, const Cp932ToUtf8& cp932ToUtf8);

    // The leading decimal integer of the value (optional minus sign); `fallback` when the section
    // or key is missing or the value does not begin with a number. Saturates at the int64 range.
    std::int64_t GetInt(std::string_view section, std::string_view key,
                        std::int64_t fallback) const;
    // The value in UTF-8: cut to 1023 bytes of the file's own encoding (never inside a character)
    // and at its first NUL; `fallback` when the section or key is missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const;

    // True when the bytes were read as code page 932 (not valid UTF-8, no byte order mark).
    bool IsCp932() const { return m_cp932; }

  private:
    using Section = std::unordered_map<std::string, std::string>;
    const std::string* Find(std::string_view section, std::string_view key) const;

    // Section and key names in UTF-8, ASCII lower-cased; values in UTF-8, already cut. The first
    // occurrence of a repeated section or key is the one kept, as the platform reader does.
    std::unordered_map<std::string, Section> m_sections;
    bool m_cp932 = false;
};

constexpr int kDensitySlots = 21;
constexpr int kUnitRows = 10;
// UpdateUnitTable(kReTotal), the button Unit(10) "再合計": every row weighed again.
constexpr int kReTotal = kUnitRows;

// The material list and the densities, as loaded at start-up.
struct MaterialTable {
    std::vector<std::string> entries;  // MatCombo, in file order (UTF-8)
    // DensityTable: slot i holds the last three characters of entry i trimmed (i <= 20).
    std::array<std::optional<std::string>, kDensitySlots> densityTable;
    // The custom density, once used. Kept in a slot of its own so the tenth material keeps its
    // own density.
    std::optional<double> customDensity;
    float materialLast = 0;  // MaterialLast, the value of key N
};

// LoadMaterials: fills the table from [DENSITY] N and DEN(0)..DEN(N). The caller selects list
// position 0 afterwards when the list is not empty (that selection runs the first re-total).
MaterialTable LoadMaterials(const ProfileFile& profile);

// The density text of a material entry: its last three characters once the blanks around it
// (space, tab, ideographic space) are trimmed; the whole trimmed entry when it is shorter.
std::string DensityTextOf(std::string_view entry);

struct UnitRow {
    std::string UnitSyurui;
    std::string UnitSunpo;
    std::string UnitMc;
    std::string UnitWeight = "0";
    // Not shown in the row: the result panel's S text at the registration, which the feeder
    // window takes as the unit's cooling surface.
    std::string RegisteredSurface = "0";
};

struct UnitTable {
    std::array<UnitRow, kUnitRows> rows;
    std::array<float, kUnitRows + 1> UnitVolume{};  // slot 10 is never used
    std::string TotalWeight = "0";
    // The unit the last run's report names as the largest modulus; a clear keeps it, as it
    // keeps the report.
    int LargestModulusUnit = 1;
};

// The density controls of the unit frame.
struct DensityChoice {
    int selected = -1;  // MatCombo's selected position, -1 for none
    bool chkDen = false;
    std::string txtUser = "1.0";
};

// MaterialLabel: "任意 : " + the custom density text while it is in use, else the selected list
// entry ("" when none is selected). The report's material line and the CSV name it so.
std::string MaterialLabelOf(const DensityChoice& choice, const MaterialTable& materials);

// The density the weights use: the selected entry's density text read strictly, or the custom
// density floored to 0.01 while chkDen is on; none when it does not read.
std::optional<double> WeighingDensity(const DensityChoice& choice, const MaterialTable& materials);

// UpdateUnitTable(index): 0..9 registers the result panel into that row, kReTotal re-totals every
// row.
// Returns the composition report (every line ending in CR LF) that replaces the report area.
std::string UpdateUnitTable(int index, const ResultPanel& panel, const DensityChoice& choice,
                            MaterialTable& materials, UnitTable& table, const Date& today);

// What one run of UpdateUnitTable hands to the report besides the rows.
struct CompositionRun {
    int LargestModulusUnit = 1;
    float LargestModulusValue = 0;
    std::string MaterialLabel;
    std::string TotalWeightSigned = " 0";  // line 18's number: SignedNumberText of the total
};

// CompositionReport: the text of the report area, every line ending in CR LF.
std::string CompositionReport(const UnitTable& table, const CompositionRun& run, const Date& date);

// The clear command: empties the unit rows, resets the result panel texts and every shape
// input (txtN to "1", Text boxes to "0"). Leaves the half-shape boxes, the density controls and
// the report area alone.
void ClearComposition(UnitTable& table, ResultPanel& panel,
                      std::array<ShapeInputs, kShapeCount>& inputs);

// The unit table for a spreadsheet: UTF-8 with a byte order mark, CR LF line ends, fields quoted
// by RFC 4180 where they need it. A header row, the ten rows with their texts as shown, a total
// row and the material row. A weight keeps its digits; only the blank before a re-totalled weight
// goes, so that a spreadsheet reads it as a number.
std::string UnitTableCsv(const UnitTable& table, std::string_view materialLabel);

// "YYYY-MM-DD" of a real calendar date (years 0001 to 9999), and a date in that form.
std::optional<Date> ParseIsoDate(std::string_view text);
std::string IsoDateText(const Date& date);

// "Data_" + yymmdd, the save dialog's default name.
std::string DefaultReportFileName(const Date& today);

}  // namespace quorvel
