// Quorvel（簡易版）: the casting-modulus calculator. Starts the main window; closing it ends the
// application. --version and --help are answered before any display is opened; a file named on
// the command line is a composition file to open.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "model/main_model.h"
#include "shell/application_setup.h"
#include "shell/main_form.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto output = quorvel::model::WindowCommandLineOutput(args)) {
        std::fputs(output->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    quorvel::shell::InstallFontSubstitutes();
    std::optional<quorvel::shell::NoDisplayGuard> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    quorvel::shell::SetUpApplication(app);
    quorvel::shell::MainForm form;
    form.show();
    // quorvel FILE: the composition file opens once the window is up (Qt took its own options).
    const QStringList rest = QApplication::arguments().mid(1);
    if (!rest.isEmpty()) {
        const std::string path = QFile::encodeName(rest.constFirst()).toStdString();
        QTimer::singleShot(0, &form, [&form, path] { form.openWorkFile(path); });
    }
    return QApplication::exec();
}
