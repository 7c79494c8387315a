/*
 * Carries out the menu and bottom-bar commands, sharing one `Impl` that holds the printing module
 * and the manual window between calls. The print command builds its module on first use, lets the
 * user pick a printer, then prints an image of the client area. The manual is built up front and
 * rebuilt once a closed one is gone; the version window is built anew for each call.
 */
#include "shell/window_commands.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "shell/about_form.h"
#include "shell/calculator_launcher.h"
#include "shell/help_form.h"
#include "shell/message_boxes.h"
#include "shell/printing.h"
#include "shell/select_printer_dialog.h"

namespace quorvel::shell {

struct WindowCommands::Impl {
    Impl(QWidget* main, QWidget* client) : mainWindow(main), clientArea(client) {}

    QWidget* mainWindow;
    QWidget* clientArea;
    std::unique_ptr<Printing> printing;  // made by the first print command, with its module
    // Turns null by itself when the form is destroyed, which is how ShowManual knows to build
    // another.
    QPointer<HelpForm> manual;

    void CreateManual() { manual = new HelpForm(mainWindow); }
};

WindowCommands::WindowCommands(QWidget* mainWindow, QWidget* clientArea)
    : m(std::make_unique<Impl>(mainWindow, clientArea)) {
    m->CreateManual();
}

WindowCommands::~WindowCommands() {
    delete m->manual.data();  // hidden or shown, it goes with the commands that own it
}

void WindowCommands::PrintMainWindow() {
    if (!m->printing) {
        QString failure;
        // On failure `printing` stays null, so the next print command tries again.
        m->printing = NewPrinting(failure);
        if (!m->printing) {
            ShowPrintError(m->mainWindow, failure);
            return;
        }
    }
    Printing& printing = *m->printing;
    SelectPrinterDialog dialog(printing.InstalledPrinters(), printing.CurrentPrinterName(),
                               m->mainWindow);
    dialog.exec();
    if (dialog.g_intBtnSts != 1) {
        return;
    }
    const QString chosen = dialog.GetPrinter();
    for (const QString& deviceName : printing.InstalledPrinters()) {
        if (deviceName == chosen) {
            if (auto failure = printing.PrintImageOn(deviceName, m->clientArea->grab().toImage(),
                                                     m->mainWindow->windowTitle())) {
                ShowPrintError(m->mainWindow, *failure);
            }
            return;
        }
    }
    // No printer of that name (an empty list, nothing chosen): nothing to print, nothing to say.
}

void WindowCommands::ShowManual() {
    if (!m->manual) {
        m->CreateManual();
    }
    QPointer<HelpForm> manual = m->manual;
    manual->setWindowModality(Qt::ApplicationModal);
    manual->show();
    manual->raise();
    manual->activateWindow();
    // Modal: wait until it is closed, which discards it.
    QEventLoop loop;
    // Only destruction ends the wait; a form that was merely hidden would keep the loop running.
    QObject::connect(manual.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void WindowCommands::ShowVersion() {
    AboutForm about(m->mainWindow);
    about.exec();
}

void WindowCommands::LaunchCalculator() {
    // The qualifier is needed because the member function hides the free one of the same name.
    shell::LaunchCalculator(m->mainWindow);
}

}  // namespace quorvel::shell
