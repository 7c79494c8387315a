#pragma once
// A stand-in for the main window in the command tests: a 1016 x 700 client area with coloured
// panels and text, so that a printed page has something to show.

#include <QLabel>
#include <QWidget>
#include <memory>

namespace quorvel::shell::testing {

struct TestWindow {
    std::unique_ptr<QWidget> main;
    QWidget* clientArea = nullptr;
};

inline TestWindow MakeTestWindow() {
    TestWindow window{std::make_unique<QWidget>(), nullptr};
    window.main->setWindowTitle(QStringLiteral("Quorvel（簡易版） Ver.1.2"));
    window.main->resize(1016, 700);
    window.clientArea = new QWidget(window.main.get());
    window.clientArea->setGeometry(0, 0, 1016, 700);
    window.clientArea->setStyleSheet(QStringLiteral("background: white;"));
    const char* colours[] = {"#ff8000", "#0000ff", "#008080"};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(QStringLiteral("計算値 %1").arg(i), window.clientArea);
        panel->setGeometry(20 + i * 330, 40, 300, 600);
        panel->setStyleSheet(QStringLiteral("background: %1; color: black;").arg(colours[i]));
    }
    return window;
}

}  // namespace quorvel::shell::testing
