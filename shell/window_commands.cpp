#include "shell/window_commands.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "shell/about_form.h"
#include "shell/calculator_launcher.h"
#include "shell/help_form.h"
#include "shell/message_boxes.h"
#include "shell/printer_service.h"
#include "shell/select_printer_dialog.h"

namespace quorvel::shell {

struct WindowCommands::Impl {
    Impl(QWidget* main, QWidget* client) : mainWindow(main), clientArea(client) {}

    QWidget* mainWindow;
    QWidget* clientArea;
    PrinterService printers;
    QPointer<HelpForm> manual;

    void CreateManual() { manual = new HelpForm(mainWindow); }

    // Steps 2.1.1 to 2.1.4 of the print command on the printer named `deviceName`.
    PrintFailure PrintOn(const QString& deviceName) {
        if (auto failure = printers.MakeCurrent(deviceName)) {
            return failure;
        }
        if (auto failure = printers.SetPaperA4()) {
            return failure;
        }
        if (auto failure = printers.SetLandscape()) {
            return failure;
        }
        return printers.PrintImage(clientArea->grab().toImage(), mainWindow->windowTitle());
    }
};

WindowCommands::WindowCommands(QWidget* mainWindow, QWidget* clientArea)
    : m(std::make_unique<Impl>(mainWindow, clientArea)) {
    m->CreateManual();
}

WindowCommands::~WindowCommands() {
    delete m->manual.data();  // hidden or shown, it goes with the commands that own it
}

void WindowCommands::PrintMainWindow() {
    SelectPrinterDialog dialog(m->printers.InstalledPrinters(), m->printers.CurrentPrinterName(),
                               m->mainWindow);
    dialog.exec();
    if (dialog.g_intBtnSts != 1) {
        return;
    }
    const QString chosen = dialog.GetPrinter();
    for (const QString& deviceName : m->printers.InstalledPrinters()) {
        if (deviceName == chosen) {
            if (auto failure = m->PrintOn(deviceName)) {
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
    QObject::connect(manual.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void WindowCommands::ShowVersion() {
    AboutForm about(m->mainWindow);
    about.exec();
}

void WindowCommands::LaunchCalculator() {
    shell::LaunchCalculator(m->mainWindow);
}

}  // namespace quorvel::shell
