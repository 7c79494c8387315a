// The settings-file reader with LoadMaterials, and the first re-totals that start-up runs on the
// densities it found.
//
// The input is the whole content of "Quorvel.INI": UTF-8 or code page 932 or garbage.
#include <cstdint>
#include <string>
#include <string_view>

#include "composition/composition.h"
#include "composition/text_encoding.h"
#include "fuzz/fuzz_check.h"
#include "platform/platform.h"

namespace {

using namespace quorvel;

// A value is cut to 1023 bytes of the file's encoding; in UTF-8 a code page 932 byte can take
// three bytes (half-width katakana, and U+FFFD for a byte that does not decode).
constexpr std::size_t kMaxValueUtf8 = 3 * 1023;

void CheckMaterials(const MaterialTable& table) {
    FUZZ_CHECK(table.entries.size() <= 32768);
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const std::string& entry = table.entries[i];
        FUZZ_CHECK(entry.size() <= kMaxValueUtf8);
        FUZZ_CHECK(IsValidUtf8(entry));
        FUZZ_CHECK(entry.find('\0') == std::string::npos);
        if (i < kDensitySlots) {
            FUZZ_CHECK(table.densityTable[i].has_value());
            FUZZ_CHECK(table.densityTable[i]->size() <= entry.size());
        }
    }
    for (std::size_t i = table.entries.size(); i < kDensitySlots; ++i) {
        FUZZ_CHECK(!table.densityTable[i].has_value());
    }
}

// Registers a large and a small unit, then re-totals with each of the first materials.
void CheckReTotals(MaterialTable& materials) {
    ResultPanel panel;
    panel.Label0 = "?";
    panel.Label1 = "3.402823E+38";
    panel.Label3 = "1.5";
    panel.Label4 = "直方体";
    panel.Label5 = "100×100×100";
    panel.lblN = "1";
    UnitTable table;
    DensityChoice choice;
    choice.selected = 0;
    const Date today{2024, 2, 29};
    UpdateUnitTable(0, panel, choice, materials, table, today);
    panel.Label1 = "1E-45";
    panel.lblN = "32767";
    UpdateUnitTable(1, panel, choice, materials, table, today);
    const int count = static_cast<int>(std::min<std::size_t>(materials.entries.size(), 24));
    for (int i = -1; i < count; ++i) {
        choice.selected = i;
        const std::string report = UpdateUnitTable(10, panel, choice, materials, table, today);
        FUZZ_CHECK(report.ends_with("\r\n"));
        FUZZ_CHECK(!table.TotalWeight.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ProfileFile profile = ProfileFileFromBytes(bytes);
    const std::string n = profile.GetString("density", "n", "");
    FUZZ_CHECK(IsValidUtf8(n));
    MaterialTable materials = LoadMaterials(profile);
    CheckMaterials(materials);
    CheckReTotals(materials);
    return 0;
}
