#pragma once
// The message boxes of the main window. Both are modal and carry the application title.

#include <string>

class QWidget;

namespace quorvel::shell {

// ShowMessage: a validation message, text only, an OK button, no icon.
void ShowMessage(QWidget* parent, const std::string& text);
// A save that failed: the file and the reason, with the warning icon.
void ShowWarning(QWidget* parent, const std::string& text);

}  // namespace quorvel::shell
