// The boxes a material family starts with. Sources and proposals are listed in the README.

#include "gating/gating.h"

namespace quorvel::gating {
namespace {

struct FamilyStart {
    std::string_view meltDensity;  // empty: the material's own density (その他)
    std::string_view discharge;
    Method method;
    std::string_view coefficient;
    std::string_view ratioSprue, ratioRunner, ratioIngate;
};

// 鋳鋼, ダクタイル鋳鉄, ねずみ鋳鉄, アルミニウム合金, 銅合金, その他.
// clang-format off
constexpr FamilyStart kFamilies[feeder::kFamilyCount] = {
    {"7.0", "0.75", Method::Steel,      "2",    "1", "2",    "2"},
    {"6.9", "0.8",  Method::SquareRoot, "1.82", "1", "0.75", "0.5"},
    {"6.9", "0.8",  Method::GreyIron,   "2",    "1", "0.75", "0.5"},
    {"2.4", "0.7",  Method::SquareRoot, "2",    "1", "4",    "4"},
    {"7.8", "0.7",  Method::SquareRoot, "2",    "1", "2",    "2"},
    {"",    "0.75", Method::SquareRoot, "2",    "1", "2",    "2"},
};
// clang-format on

}  // namespace

void ApplyFamily(feeder::Family family, std::string_view otherDensity, GatingInputs& inputs) {
    const FamilyStart& f = kFamilies[static_cast<int>(family)];
    inputs[Field::MeltDensity] = family == feeder::Family::Other ? otherDensity : f.meltDensity;
    inputs[Field::Discharge] = f.discharge;
    inputs.method = f.method;
    inputs[Field::Coefficient] = f.coefficient;
    inputs[Field::RatioSprue] = f.ratioSprue;
    inputs[Field::RatioRunner] = f.ratioRunner;
    inputs[Field::RatioIngate] = f.ratioIngate;
}

}  // namespace quorvel::gating
