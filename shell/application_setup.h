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

// Must run before the QApplication is built: IPAPGothic stands in for the design font
// "ＭＳ Ｐゴシック" where that is missing.
void InstallFontSubstitutes();
// Runs once the QApplication is built. Where the design font is missing and IPAPGothic is
// installed, the design font's names become names of IPAPGothic in Qt's font database instead of
// substitutes: a substitute is tried only after the missing family has been looked for through
// fontconfig, a sort of every installed font, once for each script and style of the window's
// texts (the larger part of the start-up's font work), while a name of an installed font matches
// at once. The window shows the same font either way.
void SetUpApplication(QApplication& app);

}  // namespace quorvel::shell
