// MainForm's composition files and exports: open and save a composition, the last session
// written on every close, the unit table as CSV and the window as a PDF page.

#include <QDir>
#include <QFile>
#include <QImage>

#include "shell/file_dialogs.h"
#include "shell/main_form.h"
#include "shell/message_boxes.h"
#include "shell/pdf_export.h"

namespace quorvel::shell {

namespace {

const QString kWorkFilter = QStringLiteral("構成ファイル（*.quorvel） (*.quorvel)");
const QString kWorkSuffix = QStringLiteral("quorvel");

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// $XDG_STATE_HOME/quorvel/last.quorvel, by default under ~/.local/state (the home folder as Qt
// finds it, also without $HOME).
std::optional<std::string> LastSessionFile() {
    return model::LastSessionPath(qgetenv("XDG_STATE_HOME").toStdString(),
                                  QFile::encodeName(QDir::homePath()).toStdString());
}

}  // namespace

void MainForm::openWorkFile(const std::string& path) {
    const model::OpenedWork opened = m_model.OpenWork(path);
    refresh();
    if (!opened.opened) {
        ShowWarning(this, *opened.reaction.message);
    } else if (opened.reaction.message) {
        ShowMessage(this, *opened.reaction.message);
    }
}

void MainForm::openWork() {
    if (const auto path = ChooseFile(this, {false, kWorkFilter, QString(), QString()})) {
        openWorkFile(*path);
    }
}

void MainForm::saveWorkAs() {
    const auto path =
        ChooseFile(this, {true, kWorkFilter, ToQt(m_model.DefaultSaveName()), kWorkSuffix});
    if (!path) {
        return;
    }
    if (const auto warning = m_model.SaveWork(*path)) {
        ShowWarning(this, *warning);
    }
}

void MainForm::openLastSession() {
    if (const std::optional<std::string> path = LastSessionFile()) {
        openWorkFile(*path);
    }
}

void MainForm::saveLastSession() const {
    if (const std::optional<std::string> path = LastSessionFile()) {
        (void)m_model.SaveLastSession(*path);  // a failure here never keeps the window open
    }
}

void MainForm::exportCsv() {
    const auto path = ChooseFile(this, {true, QStringLiteral("CSV形式（*.csv） (*.csv)"),
                                        ToQt(m_model.DefaultSaveName()), QStringLiteral("csv")});
    if (!path) {
        return;
    }
    if (const auto warning = m_model.SaveCsv(*path)) {
        ShowWarning(this, *warning);
    }
}

void MainForm::exportPdf() {
    const auto path = ChooseFile(this, {true, QStringLiteral("PDF形式（*.pdf） (*.pdf)"),
                                        ToQt(m_model.DefaultSaveName()), QStringLiteral("pdf")});
    if (!path) {
        return;
    }
    if (const auto failure = WriteWindowPdf(centralWidget(), windowTitle(), *path)) {
        ShowPrintError(this, *failure);
    }
}

}  // namespace quorvel::shell
