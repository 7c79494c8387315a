#pragma once
// What the application sets up around its window: the substitute for the design font where it
// is missing, Qt's own texts (dialog buttons) in Japanese, and a style that honours the
// design's button colours.

class QApplication;

namespace quorvel::shell {

// Must run before the QApplication is built.
void InstallFontSubstitutes();
void SetUpApplication(QApplication& app);

}  // namespace quorvel::shell
