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
    if (const std::optional<int> number = InputBoxNumber(box.control)) {
        // The panel's next input box, after its last one the count.
        const int next = *number + 1;
        return next < kInputBoxes[static_cast<std::size_t>(i)] ? Next(InputBox(next), i)
                                                               : Next(Control::txtN, i);
    }
    switch (box.control) {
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
    return InputBoxNumber(box.control) || box.control == Control::txtN ||
           box.control == Control::UnitWeight;
}

}  // namespace quorvel::model
