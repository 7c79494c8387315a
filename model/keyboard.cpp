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
            return i == 3 ? Next(Control::txtN, 3) : Next(Control::Text2, i);
        case Control::Text2:
            return Next(Control::Text3, i);
        case Control::Text3:
            return i == 1 ? Next(Control::txtN, 1) : Next(Control::Text4, i);
        case Control::Text4:
            return (i == 0 || i == 4) ? Next(Control::Text5, i) : Next(Control::txtN, i);
        case Control::Text5:
            return Next(Control::txtN, i);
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
