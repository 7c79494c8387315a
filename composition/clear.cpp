// The clear command: the unit table, the result panel and every shape input, in one click.

#include "composition/composition.h"

namespace quorvel {

void ClearComposition(UnitTable& table, ResultPanel& panel,
                      std::array<ShapeInputs, kShapeCount>& inputs) {
    for (int r = 0; r < kUnitRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        table.rows[row] = UnitRow{};
        table.UnitVolume[row] = 0;
        if (r < kShapeCount) {
            inputs[row].txtN = "1";
        }
    }
    table.TotalWeight = "0";

    panel.Label0 = "0";
    panel.Label1 = "0";
    panel.Label2 = "0";
    panel.Label3 = "0";
    panel.Label4.clear();
    panel.Label5.clear();
    panel.lblN = "1";

    for (std::size_t k = 0; k < inputs.size(); ++k) {
        for (int box = 0; box < kInputBoxes[k]; ++box) {
            inputs[k].Text[static_cast<std::size_t>(box)] = "0";
        }
    }
}

}  // namespace quorvel
