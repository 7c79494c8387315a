#pragma once
// The kinds of control the window models name; the batch tool checks an action against them.

namespace quorvel::model {

enum class ControlType { TextBox, Label, CheckBox, Button, ComboBox, ReportArea };

}  // namespace quorvel::model
