#pragma once
// The file dialogs of the main window: Qt's own dialog (the same on every desktop), modal, with
// one file type. A save dialog asks before it replaces a file.

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace quorvel::shell {

struct FileChoice {
    bool save = true;
    QString filter;       // "テキスト形式（*.txt） (*.txt)"
    QString defaultName;  // the name offered in a save dialog
    QString suffix;       // added to a saved name without one; empty: the name as typed
};

// The chosen file as a path in the system's file name encoding; none when cancelled.
std::optional<std::string> ChooseFile(QWidget* parent, const FileChoice& choice);

}  // namespace quorvel::shell
