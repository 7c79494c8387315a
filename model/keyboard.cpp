// The keyboard rules of the shape panels' input boxes: the Enter-key focus chain walks a panel's
// inputs top to bottom and ends on its calculate button; it never leaves the panel or wraps.

#include "model/main_model.h"

namespace quorvel::model {

namespace {

ControlId Next(Control control, int index) {
    return {control, index};
}

}  // namespace

std::optional<ControlId> FocusSuccessor(ControlId box) {
    if (!IsControl(box)) {
        return std::nullopt;
    }
    const int i = box.index;
    switch (box.control) {
        case Control::Text1:
        case Control::Text2:
        case Control::Text3:
        case Control::Text4:
        case Control::Text5: {
            // The panel's next input box, after its last one the count.
            const int next = static_cast<int>(box.control) - static_cast<int>(Control::Text1) + 1;
            if (next < kInputBoxes[static_cast<std::size_t>(i)]) {
                return Next(static_cast<Control>(static_cast<int>(Control::Text1) + next), i);
            }
            return Next(Control::txtN, i);
        }
        case Control::txtN:
            return Next(Control::enter, i);
        default:
            return std::nullopt;  // UnitWeight, txtUser and the rest: no Enter handling
    }
}

bool SelectsAllOnFocus(ControlId box) {
    if (!IsControl(box)) {
        return false;
    }
    switch (box.control) {
        case Control::Text1:
        case Control::Text2:
        case Control::Text3:
        case Control::Text4:
        case Control::Text5:
        case Control::txtN:
        case Control::UnitWeight:
            return true;
        default:
            return false;
    }
}

}  // namespace quorvel::model
