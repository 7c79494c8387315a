// Quorvel（簡易版）: the casting-modulus calculator. Starts the main window; closing it ends the
// application.

#include <QApplication>

#include "shell/application_setup.h"
#include "shell/main_form.h"

int main(int argc, char* argv[]) {
    quorvel::shell::InstallFontSubstitutes();
    QApplication app(argc, argv);
    quorvel::shell::SetUpApplication(app);
    quorvel::shell::MainForm form;
    form.show();
    return QApplication::exec();
}
