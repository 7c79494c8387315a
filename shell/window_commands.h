#pragma once
// The commands of the menu bar and the bottom bar that open other windows or reach the platform:
// printing the window on A4, the manual window (created hidden at start-up), the version window and
// the calculator launch. MainForm creates one WindowCommands at start-up step 2 and calls these
// from its actions; everything behind them lives in the files of this folder that implement them.

#include <memory>

class QWidget;

namespace quorvel::shell {

class WindowCommands {
  public:
    // `mainWindow` is the parent of the dialogs; `clientArea` is the widget whose image is printed.
    // Creates the manual window hidden.
    WindowCommands(QWidget* mainWindow, QWidget* clientArea);
    ~WindowCommands();
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    void PrintMainWindow();   // printForm, Ctrl+P
    void ShowManual();        // manualMenu, Ctrl+M
    void ShowVersion();       // about, Ctrl+V
    void LaunchCalculator();  // calc, Ctrl+D, and the CalcOpen button

  private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace quorvel::shell
