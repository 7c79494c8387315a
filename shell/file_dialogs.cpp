/*
 * Runs a modal file dialog set up from a FileChoice and returns the one path picked, or nothing.
 */
#include "shell/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace quorvel::shell {

std::optional<std::string> ChooseFile(QWidget* parent, const FileChoice& choice) {
    QFileDialog dialog(parent);
    // Hiding the details drops the last bracketed pattern from the filter shown, so a readable
    // pattern must stand in the description itself.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(choice.filter);
    dialog.setDefaultSuffix(choice.suffix);
    if (choice.save) {
        dialog.selectFile(choice.defaultName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace quorvel::shell
