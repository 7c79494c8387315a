#pragma once
// What the application sets up around its window: the substitute for the design font where it
// is missing, Qt's own texts (dialog buttons) in Japanese, a style that honours the design's
// button colours, and a one-line message instead of Qt's abort when there is no display.

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class QApplication;

namespace quorvel::shell {

// Lives while the QApplication is built. When Qt finds no platform to show windows on (no X11
// or Wayland session), the process writes the model's one-line message and exits with status 1
// instead of aborting; Qt's own lines about the failed connection are dropped then. Otherwise
// those lines are passed on when the guard ends.
class NoDisplayGuard {
  public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

// Must run before the QApplication is built.
void InstallFontSubstitutes();
void SetUpApplication(QApplication& app);

}  // namespace quorvel::shell
