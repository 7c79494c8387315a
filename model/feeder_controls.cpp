// The names and kinds of the feeder window's controls, and its Enter-key chain.

#include <array>
#include <utility>

#include "model/feeder_model.h"

namespace quorvel::model {

namespace {

// Ties each feeder control to its script name and its kind in one table, and answers lookups in
// both directions from it. Parsing strips the shared prefix and scans the table by name, while the
// way back, from control to name or kind, goes through Info. The table's order is also what
// AllFeederControls reports, so moving a row changes what callers iterate over. The Enter-key
// chain is a separate list of the text boxes, so a new text box has to be entered in both.
struct FeederControlInfo {
    FeederControl control;
    std::string_view name;  // after "Feeder."
    ControlType type;
};

using C = FeederControl;
using T = ControlType;

// In AllFeederControls order: the inputs top to bottom, the results, the buttons.
constexpr std::array<FeederControlInfo, 41> kControls = {{
    {C::Unit, "Unit", T::ComboBox},
    {C::Mc, "Mc", T::TextBox},
    {C::Surface, "Surface", T::TextBox},
    {C::Volume, "Volume", T::TextBox},
    {C::CastWeight, "CastWeight", T::TextBox},
    {C::Density, "Density", T::TextBox},
    {C::Family, "Family", T::ComboBox},
    {C::Ratio, "Ratio", T::TextBox},
    {C::NeckRatio, "NeckRatio", T::TextBox},
    {C::Shrinkage, "Shrinkage", T::TextBox},
    {C::Type, "Type", T::ComboBox},
    {C::HeightRatio, "HeightRatio", T::TextBox},
    {C::Count, "Count", T::TextBox},
    {C::Sleeve, "Sleeve", T::ComboBox},
    {C::Mef, "Mef", T::TextBox},
    {C::Efficiency, "Efficiency", T::TextBox},
    {C::Step, "Step", T::TextBox},
    {C::Deduct, "Deduct", T::CheckBox},
    {C::B, "B", T::TextBox},
    {C::GatingWeight, "GatingWeight", T::TextBox},
    {C::RequiredModulus, "RequiredModulus", T::Label},
    {C::Diameter, "Diameter", T::Label},
    {C::Height, "Height", T::Label},
    {C::EffectiveModulus, "EffectiveModulus", T::Label},
    {C::ModulusRatio, "ModulusRatio", T::Label},
    {C::FeederVolume, "FeederVolume", T::Label},
    {C::FeederWeight, "FeederWeight", T::Label},
    {C::TotalFeederWeight, "TotalFeederWeight", T::Label},
    {C::FeedAvailable, "FeedAvailable", T::Label},
    {C::FeedNeeded, "FeedNeeded", T::Label},
    {C::Governing, "Governing", T::Label},
    {C::NeckModulus, "NeckModulus", T::Label},
    {C::NeckSide, "NeckSide", T::Label},
    {C::TimeRatio, "TimeRatio", T::Label},
    {C::CastingTime, "CastingTime", T::Label},
    {C::FeederTime, "FeederTime", T::Label},
    {C::PouredWeight, "PouredWeight", T::Label},
    {C::Yield, "Yield", T::Label},
    {C::Status, "Status", T::Label},
    {C::Append, "Append", T::Button},
    {C::Open, "Open", T::Button},
}};

constexpr std::string_view kPrefix = "Feeder.";

// Searches by value instead of indexing with the enumerator, because the two orders differ: Open
// is the first enumerator but the last row, so Unit has the value 1 and sits in row 0.
const FeederControlInfo& Info(FeederControl control) {
    for (const FeederControlInfo& info : kControls) {
        if (info.control == control) {
            return info;
        }
    }
    return kControls.back();  // every enumerator is listed; see the model tests
}

// The text boxes in the Enter-key order.
constexpr std::array<FeederControl, 15> kEnterChain = {
    C::Mc,    C::Surface,    C::Volume,    C::CastWeight,  C::Density,
    C::Ratio, C::NeckRatio,  C::Shrinkage, C::HeightRatio, C::Count,
    C::Mef,   C::Efficiency, C::Step,      C::B,           C::GatingWeight,
};

}  // namespace

std::optional<FeederControl> ParseFeederControlName(std::string_view name) {
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    // The prefix must be gone before the scan, since the table holds bare names. "Feeder." alone
    // leaves an empty name, which matches no row.
    name.remove_prefix(kPrefix.size());
    for (const FeederControlInfo& info : kControls) {
        if (info.name == name) {
            return info.control;
        }
    }
    return std::nullopt;
}

std::string FeederControlName(FeederControl control) {
    return std::string(kPrefix) + std::string(Info(control).name);
}

ControlType TypeOf(FeederControl control) {
    return Info(control).type;
}

const std::vector<FeederControl>& AllFeederControls() {
    // Built once, on the first call; later calls return the same vector, so the reference stays
    // valid while the program runs.
    static const std::vector<FeederControl> all = [] {
        std::vector<FeederControl> controls;
        for (const FeederControlInfo& info : kControls) {
            controls.push_back(info.control);
        }
        return controls;
    }();
    return all;
}

std::optional<FeederControl> FocusSuccessor(FeederControl box) {
    // The bound stops one short of the end so that i + 1 is a valid index. B at index 13 gives
    // GatingWeight at 14; GatingWeight itself, like a control outside the chain such as Unit,
    // falls through to no value.
    for (std::size_t i = 0; i + 1 < kEnterChain.size(); ++i) {
        if (kEnterChain[i] == box) {
            return kEnterChain[i + 1];
        }
    }
    return std::nullopt;
}

}  // namespace quorvel::model
