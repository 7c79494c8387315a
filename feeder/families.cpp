// The alloy families, the sleeves and the density text shared by the feeder and gating windows.

#include <charconv>
#include <cmath>

#include "feeder/feeder.h"

namespace quorvel::feeder {

namespace {

// Only a-z upper-cased: a full-width or accented letter of an entry stays as it is.
std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        // Every byte of a multi-byte UTF-8 character lies outside a-z, so the range test passes it
        // through whether char is signed or not. "fcd450" becomes "FCD450".
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace

// The order has to match the values of Family, because FamilyText and FamilyAt convert between
// position and enumerator with a plain cast.
const std::array<std::string_view, kFamilyCount>& FamilyTexts() {
    static constexpr std::array<std::string_view, kFamilyCount> kTexts = {
        "鋳鋼", "ダクタイル鋳鉄", "ねずみ鋳鉄", "アルミニウム合金", "銅合金", "その他",
    };
    return kTexts;
}

std::string_view FamilyText(Family family) {
    // The index is not checked, so family must be one of the six enumerators; FamilyAt yields one
    // from any int.
    return FamilyTexts()[static_cast<std::size_t>(family)];
}

Family FamilyAt(int position) {
    // The range is tested before the cast: -1 and 6 both give Other.
    return position >= 0 && position < kFamilyCount ? static_cast<Family>(position) : Family::Other;
}

Family FamilyOfEntry(std::string_view entry) {
    const std::string upper = AsciiUpper(entry);
    const auto startsWithAny = [&upper](std::initializer_list<std::string_view> prefixes) {
        for (const std::string_view prefix : prefixes) {
            if (upper.starts_with(prefix)) {
                return true;
            }
        }
        return false;
    };
    // "FCD" before "FC": a ductile grade begins with the grey iron's letters.
    if (startsWithAny({"FCD"})) {
        return Family::DuctileIron;
    }
    if (startsWithAny({"FC"})) {
        return Family::GreyIron;
    }
    if (startsWithAny({"SC"})) {
        return Family::Steel;
    }
    // Prefixes are matched only at the start, so "CAC406" does not match "AC" here and goes on to
    // the copper test.
    if (startsWithAny({"ADC", "AC", "AD"})) {
        return Family::Aluminium;
    }
    if (startsWithAny({"CAC", "BC", "YBSC"})) {
        return Family::Copper;
    }
    return Family::Other;
}

Family FamilyOf(const MaterialInForce& material) {
    // A custom density hides the list entry even when one is still selected.
    if (material.custom || material.position < 0) {
        return Family::Other;
    }
    return FamilyOfEntry(material.entry);
}

FamilyDefaults DefaultsOf(Family family) {
    switch (family) {
        case Family::Steel:
            return {"1.2", "1.1", "5"};
        case Family::DuctileIron:
            return {"1.1", "1", "3"};
        case Family::GreyIron:
            return {"1.1", "1", "2"};
        case Family::Aluminium:
            return {"1.2", "1.1", "6"};
        // Copper and Other leave the switch and take the final return, whose texts equal those of
        // Steel. Changing that return changes both families.
        case Family::Copper:
        case Family::Other:
            break;
    }
    return {"1.2", "1.1", "5"};
}

std::string DensityText(std::optional<double> density) {
    // to_chars would write an infinity or a NaN as "inf" or "nan", which is no density text, so
    // both give "" like a missing density.
    if (!density || !std::isfinite(*density)) {
        return "";
    }
    // Fixed notation, shortest round trip: 7.3 -> "7.3", 7.0 -> "7", never an exponent.
    char buffer[400];
    // Fixed notation can be long: the largest double has 309 digits before the point, and the
    // smallest ones need over 300 after it. 400 characters hold either with a sign.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, *density, std::chars_format::fixed);
    if (written.ec != std::errc()) {
        return "";
    }
    // to_chars writes no terminating zero, so the end of the text comes from written.ptr.
    return std::string(buffer, written.ptr);
}

const std::array<std::string_view, kFeederTypeCount>& FeederTypeTexts() {
    static constexpr std::array<std::string_view, kFeederTypeCount> kTexts = {"上置き押湯",
                                                                              "横押湯"};
    return kTexts;
}

const std::array<std::string_view, kSleeveCount>& SleeveTexts() {
    static constexpr std::array<std::string_view, kSleeveCount> kTexts = {"なし", "保温スリーブ",
                                                                          "発熱スリーブ", "任意"};
    return kTexts;
}

std::optional<SleeveDefaults> DefaultsOf(Sleeve sleeve) {
    switch (sleeve) {
        case Sleeve::None:
            // The same texts as the initial Mef and Efficiency of FeederInputs; a change to one
            // side alone makes the start-up state differ from choosing this sleeve.
            return SleeveDefaults{"1", "14"};
        case Sleeve::Insulating:
            return SleeveDefaults{"1.2", "30"};
        case Sleeve::Exothermic:
            return SleeveDefaults{"1.4", "35"};
        case Sleeve::Custom:
            break;
    }
    return std::nullopt;
}

}  // namespace quorvel::feeder
