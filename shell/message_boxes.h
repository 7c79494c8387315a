#pragma once
// The message boxes of the main window. Both are modal and carry the application title.

#include <string>

class QString;
class QWidget;

namespace quorvel::shell {

// ShowMessage: a validation message, text only, an OK button, no icon.
void ShowMessage(QWidget* parent, const std::string& text);
// A save that failed: the file and the reason, with the warning icon.
void ShowWarning(QWidget* parent, const std::string& text);
// A print that failed: "印刷処理でエラーが発生しました。", then our description on the next line;
// titled "印刷エラー", with the warning icon.
void ShowPrintError(QWidget* parent, const QString& description);

}  // namespace quorvel::shell
